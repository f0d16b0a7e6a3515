# pilorine_source_folder(<folder> [USES <folder>... engine])
#
# Makes the folder src/<folder> the static library pilorine_<folder>, which
# links the folders it USES (and the engine, named "engine") and nothing
# else. Call it from the folder's own CMakeLists.txt, then add its sources
# with target_sources(pilorine_<folder> ...).
#
# Includes name the folder ("replay/replay.h"). Putting src/ itself on the
# include path would let any folder find any other's headers, and an include
# of a folder not linked would still compile. So each folder gets an include
# root of its own in the build tree, holding for each of its headers a file
# of the same name that includes the real one:
#     <build>/include/replay/replay/replay.h -> src/replay/replay.h
# A target sees only its own root and those of the folders it links, so an
# include of a folder it does not use fails to compile ("No such file").
# Plain files, not links, so that it works the same on Windows. A new header
# is picked up at the next build (the glob below is checked by the build).
function(pilorine_source_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    set(target pilorine_${folder})
    add_library(${target} STATIC)

    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS headers)
        # Written only when it changes, so a new configure rebuilds nothing.
        file(CONFIGURE OUTPUT ${root}/${folder}/${header}
             CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n" @ONLY)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})

    set(uses)
    foreach(used IN LISTS arg_USES)
        if(used STREQUAL "engine")
            list(APPEND uses hanoi_engine)
        elseif(TARGET pilorine_${used})
            list(APPEND uses pilorine_${used})
        else()
            message(FATAL_ERROR "src/${folder} uses src/${used}, which is not made before it")
        endif()
    endforeach()
    target_link_libraries(${target} PUBLIC ${uses} Qt6::Widgets)
endfunction()
