# Installation (cmake --install) and the Debian package (cpack), included by the top-level
# CMakeLists.txt. The icons and the screenshot under packaging/ are committed files: the
# icons are drawn by labguide-icons (see below), the screenshot taken under Xvfb.

include(GNUInstallDirs)
install(TARGETS labguide RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds Qt where the system keeps it: no $ORIGIN search path (which Qt's project
# set-up would add for a bundled Qt) in the installed program.
set_target_properties(labguide PROPERTIES INSTALL_RPATH "")

# On Windows a GUI program (no console window) with the icon in Explorer and the taskbar.
if(WIN32)
    set_target_properties(labguide PROPERTIES WIN32_EXECUTABLE ON)
    file(CONFIGURE OUTPUT labguide.rc CONTENT "IDI_ICON1 ICON \"${PROJECT_SOURCE_DIR}/content/pictures/labguide.ico\"\n")
    target_sources(labguide PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/labguide.rc)
endif()

set(LABGUIDE_APP_ID org.example.labguide)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

if(UNIX AND NOT APPLE)
    # The desktop entry, the icon in the hicolor theme, and the AppStream metainfo.
    install(FILES ${packaging_dir}/${LABGUIDE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(side 32 64 128)
        install(FILES ${packaging_dir}/icons/labguide-${side}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps RENAME ${LABGUIDE_APP_ID}.png)
    endforeach()
    if(EXISTS ${packaging_dir}/icons/labguide.svg)
        install(FILES ${packaging_dir}/icons/labguide.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${LABGUIDE_APP_ID}.svg)
    endif()
    configure_file(${packaging_dir}/${LABGUIDE_APP_ID}.metainfo.xml.in ${LABGUIDE_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${LABGUIDE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The manual page, in English and Chinese, and the copyright and changelog as Debian
    # keeps them. Compressed here, at configure time (gzip -n: no name or date inside, the
    # same bytes every time), so that packaging needs no build step beyond the program.
    function(labguide_gzip source output)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        execute_process(COMMAND gzip -9nc INPUT_FILE ${source} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "gzip ${source}: ${failed}")
        endif()
    endfunction()
    configure_file(${packaging_dir}/labguide.1.in man/labguide.1 @ONLY)
    configure_file(${packaging_dir}/labguide.zh_CN.1.in man/zh_CN/labguide.1 @ONLY)
    labguide_gzip(${CMAKE_CURRENT_BINARY_DIR}/man/labguide.1 ${CMAKE_CURRENT_BINARY_DIR}/man/labguide.1.gz)
    labguide_gzip(${CMAKE_CURRENT_BINARY_DIR}/man/zh_CN/labguide.1 ${CMAKE_CURRENT_BINARY_DIR}/man/zh_CN/labguide.1.gz)
    labguide_gzip(${packaging_dir}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/labguide.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/zh_CN/labguide.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)
    install(FILES ${packaging_dir}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/labguide)
endif()

# labguide-icons draws the icon at the theme's sizes from the artwork tool's drawing; run it
# by hand after the drawing changes (cmake --build build --target labguide-icons, then
# build/labguide-icons packaging/icons) and commit the files it writes.
if(TARGET labguide-vocabulary)
    find_package(Qt6 QUIET COMPONENTS Svg)
    add_executable(labguide-icons EXCLUDE_FROM_ALL
        ${packaging_dir}/iconrender.cpp ${PROJECT_SOURCE_DIR}/tools/artwork/scenes/branding.cpp)
    target_include_directories(labguide-icons PRIVATE ${PROJECT_SOURCE_DIR}/tools/artwork)
    target_link_libraries(labguide-icons PRIVATE labguide-vocabulary)
    if(Qt6Svg_FOUND)
        target_link_libraries(labguide-icons PRIVATE Qt6::Svg)
        target_compile_definitions(labguide-icons PRIVATE LABGUIDE_HAVE_SVG)
    endif()
endif()

# The Debian package. dpkg-shlibdeps (package dpkg-dev) works out the libraries' packages
# from the program; the Qt platform plugins and the fonts the pages are set in are
# loaded at run time, so they are named here.
set(CPACK_PACKAGE_NAME labguide)
set(CPACK_PACKAGE_VENDOR "Yunfan Academy, Lanxi Campus")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cisco and Huawei network lab guide for students (云帆学苑岚溪校区)")
set(CPACK_PACKAGE_DESCRIPTION "A desktop lab guide for students of network engineering: each exercise shows\nthe lab's topology and the Cisco and Huawei device sessions that configure it,\ncommented in Simplified Chinese.")
set(CPACK_PACKAGE_CONTACT "Labguide maintainers <labguide@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.org/labguide/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(NOT CPACK_GENERATOR)
    if(UNIX AND NOT APPLE)
        set(CPACK_GENERATOR DEB)
    else()
        set(CPACK_GENERATOR ZIP)
    endif()
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-zenhei, fonts-arphic-gbsn00lp, fonts-arphic-uming, fonts-inconsolata, qt6-translations-l10n, fonts-dejavu-core")
# Reproducible: every file in the package dated by SOURCE_DATE_EPOCH, which
# packaging/cpack-config.cmake takes from the last commit when it is not set.
set(CPACK_PROJECT_CONFIG_FILE ${packaging_dir}/cpack-config.cmake)
set(CPACK_LABGUIDE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
