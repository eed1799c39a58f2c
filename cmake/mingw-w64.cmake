# Cross build for 32-bit Windows (i686) with Debian's MinGW-w64, the win32 tree. This is the
# posix-threads variant, for the tests: GoogleTest needs std::mutex, which the win32-threads
# variant lacks. The programs as shipped are built with that variant
# (mingw-w64-win32-threads.cmake) in a tree of their own inside this one. Both variants are
# named directly: whichever is installed last takes over the plain names.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs of this tree run under Wine in the tree's own prefix
# (scripts/wine-rig.sh sets it up before the tests).
get_filename_component(_plaudrix_scripts "${CMAKE_CURRENT_LIST_DIR}/../scripts" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_plaudrix_scripts}/wine-run.sh;--tree;${CMAKE_BINARY_DIR}")
