# Cross-compiles for the panel's ARM board with Debian's cross compilers and the
# target architecture's Qt installed through multiarch (the root file system is
# the host's own). Choose the Debian architecture with -DPANEL_CROSS_ARCH=arm64
# (the default) or armhf.
#
# Qt's build tools (moc, rcc, uic, lrelease) come from the host: the target's Qt
# CMake files point at /usr/lib/qt5/bin, which holds the host's tools. Programs
# of this project that the build or the tests run are target programs; CMake
# runs them through the user-mode emulator named here, so a tool target used in
# a custom command needs nothing special.
set(PANEL_CROSS_ARCH arm64 CACHE STRING "Debian architecture to build for (arm64 or armhf)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PANEL_CROSS_ARCH)

if(PANEL_CROSS_ARCH STREQUAL "arm64")
    set(CMAKE_SYSTEM_PROCESSOR aarch64)
    set(PANEL_CROSS_TRIPLET aarch64-linux-gnu)
    set(PANEL_CROSS_QEMU qemu-aarch64-static)
elseif(PANEL_CROSS_ARCH STREQUAL "armhf")
    set(CMAKE_SYSTEM_PROCESSOR arm)
    set(PANEL_CROSS_TRIPLET arm-linux-gnueabihf)
    set(PANEL_CROSS_QEMU qemu-arm-static)
else()
    message(FATAL_ERROR "PANEL_CROSS_ARCH must be arm64 or armhf, not '${PANEL_CROSS_ARCH}'")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PANEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PANEL_CROSS_TRIPLET}-g++)
# Makes find_package and find_library look in /usr/lib/<triplet> only, never in
# the host's library folder.
set(CMAKE_LIBRARY_ARCHITECTURE ${PANEL_CROSS_TRIPLET})

find_program(PANEL_CROSS_EMULATOR ${PANEL_CROSS_QEMU} REQUIRED)
# The target's dynamic loader and libraries are installed in the host's root.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PANEL_CROSS_EMULATOR} -L /)
