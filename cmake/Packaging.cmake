# Installation as a desktop application, and the Debian package.

include(GNUInstallDirs)

set(PILORINE_APP_ID org.example.pilorine.Pilorine)

install(TARGETS pilorine
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
    install(FILES data/${PILORINE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(data/${PILORINE_APP_ID}.metainfo.xml.in ${PILORINE_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PILORINE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES data/icons/pilorine.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PILORINE_APP_ID}.svg)
    foreach(size IN LISTS PILORINE_ICON_SIZES)
        install(FILES data/icons/pilorine-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${PILORINE_APP_ID}.png)
    endforeach()
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pilorine RENAME copyright)

    # The manual page and the changelog (the package is native: upstream
    # packages it itself), compressed as Debian wants
    # them (gzip -9n: no name or time stamp, so the bytes are reproducible).
    pilorine_rfc2822_date(${PILORINE_RELEASE_DATE} PILORINE_RELEASE_DATE_RFC2822)
    configure_file(data/pilorine.6 pilorine.6 @ONLY)
    configure_file(data/changelog.in changelog @ONLY)
    find_program(GZIP_EXECUTABLE gzip REQUIRED)
    set(compressed_docs)
    foreach(doc pilorine.6 changelog)
        add_custom_command(OUTPUT ${doc}.gz
            COMMAND ${GZIP_EXECUTABLE} -9nkf ${doc}
            DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${doc}
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
            VERBATIM)
        list(APPEND compressed_docs ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz)
    endforeach()
    add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pilorine.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pilorine)
endif()

set(CPACK_PACKAGE_NAME pilorine)
set(CPACK_PACKAGE_VENDOR "The Pilorine developers")
set(CPACK_PACKAGE_CONTACT "The Pilorine developers <pilorine@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tours de Hanoï et récursivité / Tower of Hanoi and recursion")
set(CPACK_PACKAGE_DESCRIPTION
    "A small French-language program that teaches the Tower of Hanoi and its
recursive solution: a manual mode that only allows legal moves, an automatic
mode that replays the recursive solution step by step, and a lesson on
induction.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PILORINE_UPDATE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Library dependencies computed from the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but needed to open a window and to show Qt's texts in French;
# python3 runs the pupil's program.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, python3")
# Recommended: Qt's French texts, a fixed-pitch font, and Qt's Wayland
# platform, so that the window opens natively on a Wayland desktop rather
# than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core, qt6-wayland")
include(CPack)
