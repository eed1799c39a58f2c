#!/usr/bin/env bash
# Configures a win32 build tree: MinGW-w64 for i686 (cmake/mingw-w64.cmake) and Ninja.
#
#   scripts/configure-win32.sh TREE [CMAKE_ARGUMENTS...]
#
# The toolchain is given to a new tree only: a configured tree keeps the one it was made with,
# and CMake would warn that the option went unused.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:?usage: scripts/configure-win32.sh TREE [CMAKE_ARGUMENTS...]}
shift
toolchain=()
[ -f "$tree/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake)
cmake -S . -B "$tree" -G Ninja "${toolchain[@]}" "$@"
