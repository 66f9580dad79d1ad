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
# from the program; the Qt platform plugins and the two fonts the pages are set in are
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), qt6-qpa-plugins, fonts-arphic-gbsn00lp, fonts-arphic-uming, fonts-dejavu-core")
include(CPack)
