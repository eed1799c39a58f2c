# The win64 tree's platform set-up (MinGW-w64, see mingw-w64.cmake), included before any module.

# The programs are built for size: only what they use of their own code and of the statically
# linked run-time ends up in the file. They need no DLL beside them but the system's.
add_compile_options(-Os -ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -static -static-libgcc -static-libstdc++)

# Resource scripts are UTF-8, like every other source (each also says so itself).
enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c65001")

# GoogleTest built from Debian's sources with the cross compiler.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(PLAUDRIX_GTEST_MAIN gtest_main)
