# The release date, written once in ISO form (YYYY-MM-DD), in the forms the
# about page and the Debian changelog need.

# Sets year, month and day (as numbers) and day_text (two digits) in the
# caller from an ISO date.
macro(_pilorine_split_date iso)
    if(NOT "${iso}" MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "not an ISO date (YYYY-MM-DD): '${iso}'")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(day_text ${CMAKE_MATCH_3})
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
        message(FATAL_ERROR "no such date: '${iso}'")
    endif()
endmacro()

# "1er septembre 2026", "15 décembre 2026": French writes the first day of a
# month as an ordinal.
function(pilorine_french_date iso out_var)
    _pilorine_split_date(${iso})
    set(months janvier février mars avril mai juin juillet août septembre octobre novembre décembre)
    math(EXPR index "${month} - 1")
    list(GET months ${index} month_name)
    if(day EQUAL 1)
        set(day "1er")
    endif()
    set(${out_var} "${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

# "Tue, 15 Dec 2026 00:00:00 +0000", the date form of a Debian changelog.
function(pilorine_rfc2822_date iso out_var)
    _pilorine_split_date(${iso})
    math(EXPR y "${year}")
    set(m ${month})
    set(d ${day})
    # Day of the week by Sakamoto's method: 0 is Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${m} - 1")
    list(GET offsets ${index} offset)
    if(m LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday_name)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR index "${m} - 1")
    list(GET months ${index} month_name)
    set(${out_var} "${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
