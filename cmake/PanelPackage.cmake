# The Debian package for the board's image. It holds the program, in the
# folder the device's restart script changes to before starting it (the program
# keeps its model files in that working directory), and the fontconfig alias
# that maps the font name the program asks for onto the packaged font. The
# development tools, the tests and the benchmarks never go in: only the "panel"
# component is packaged.
set(PANEL_INSTALL_DIR brisk/bin/Brisk_Plus_GUI)
# Packaging takes the program as built: CPack (also run by the package test,
# inside a test run) must not start a build of the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS Brisk_Plus_GUI RUNTIME DESTINATION ${PANEL_INSTALL_DIR} COMPONENT panel)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/65-brisk-plus-gui-fonts.conf
        DESTINATION /etc/fonts/conf.d COMPONENT panel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisk-plus-gui)
set(CPACK_PACKAGE_VENDOR Tarnis)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Front-panel touch UI of the Tarnis LED video processors")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL panel)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brisk Plus panel team")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Files under /etc are the administrator's: dpkg keeps a changed one on upgrade.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/package/conffiles)
# A cross build names its target (dpkg would name the build machine).
if(CMAKE_CROSSCOMPILING)
    set(PANEL_DEB_ARCH ${PANEL_CROSS_ARCH})
else()
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE PANEL_DEB_ARCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${PANEL_DEB_ARCH})

# Declared by hand: dpkg-shlibdeps cannot see the QML modules the screens
# import, nor the programs and the font the panel uses at run time. The board
# renders with GLES, so Debian's GLES builds of Qt's GUI libraries also do.
set(PANEL_PACKAGE_DEPENDS
    libc6 libstdc++6
    "libqt5core5a (>= 5.15)" "libqt5gui5 (>= 5.15) | libqt5gui5-gles (>= 5.15)" libqt5widgets5 libqt5network5
    libqt5qml5 "libqt5quick5 | libqt5quick5-gles" libqt5quickcontrols2-5
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtgraphicaleffects
    fonts-noto-cjk
    # the restart script runs under bash and stops the old instance with
    # killall; firmware packages are unpacked with unzip
    bash psmisc unzip)
list(JOIN PANEL_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
