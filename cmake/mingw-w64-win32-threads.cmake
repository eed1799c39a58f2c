# The programs as shipped (Plaudrix.exe, INSTALL.EXE) and the programs measured or watched beside
# them: i686 as the win32 tree, with the win32-threads MinGW-w64. Its C++ run-time is built on
# the threads of Windows 95 and NT 4.0 and imports nothing later; the posix-threads one brings
# winpthreads, which imports GetTickCount64, TryEnterCriticalSection and the vectored exception
# handlers.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
