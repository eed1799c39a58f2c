#!/usr/bin/env bash
# Measures the Wine test rig of a built win32 tree (prints medians of N runs):
# setting up a new prefix, setting up the existing one, and the cost of one
# test program under Wine (a program that only ends, run through wine-run.sh,
# and a GoogleTest program with one trivial test, run by ctest).
#
#   scripts/wine-measure.sh BUILD_TREE [N]        (default N=5)
#
# It sets up its own prefix in a scratch tree beside BUILD_TREE
# (BUILD_TREE-measure), so the tree's own prefix is left alone.
set -euo pipefail
scripts_dir=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$scripts_dir/.." && pwd)
tree=$(cd "${1:?usage: $0 BUILD_TREE [N]}" && pwd)
runs=${2:-5}
scratch="$tree-measure"
child="$tree/rig/test/rig_child.exe"
keepalive="$tree/rig/wine-rig-keepalive.exe"
if [ ! -f "$child" ] || [ ! -f "$keepalive" ]; then
    echo "wine-measure: build $tree first (the rig's programs in rig/ are missing)" >&2
    exit 1
fi
# The scratch tree is no build tree: the rig there uses the built tree's keep-alive.
export PLAUDRIX_WINE_KEEPALIVE=$keepalive

now() { date +%s.%N; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
seconds_of() {
    local start
    start=$(now)
    "$@" >/dev/null 2>&1
    awk -v start="$start" -v end="$(now)" 'BEGIN {print end - start}'
}

mkdir -p "$scratch"
trap '"$scripts_dir/wine-rig.sh" down "$scratch" >/dev/null 2>&1 || true' EXIT

new_prefix=()
existing_prefix=()
for ((i = 0; i < runs; i++)); do
    "$scripts_dir/wine-rig.sh" down "$scratch" >/dev/null 2>&1 || true
    rm -rf "$scratch/wineprefix"
    new_prefix+=("$(seconds_of "$scripts_dir/wine-rig.sh" up "$scratch")")
done
for ((i = 0; i < runs; i++)); do
    existing_prefix+=("$(seconds_of "$scripts_dir/wine-rig.sh" up "$scratch")")
done

program=()
for ((i = 0; i < runs * 4; i++)); do
    program+=("$(seconds_of "$scripts_dir/wine-run.sh" --tree "$scratch" "$child" exit 0)")
done

# A one-test GoogleTest program, built in a small project of its own.
project="$scratch/trivial"
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(trivial C CXX)
set(PLAUDRIX_WIN32 ON)
include($repo/cmake/PlaudrixWin32.cmake)
include($repo/cmake/PlaudrixTesting.cmake)
include_directories($repo)
add_subdirectory($repo/rig rig)
plaudrix_add_test(NAME trivial SOURCES trivial.cpp)
CMAKE
echo '#include <gtest/gtest.h>
TEST(Trivial, Passes) { EXPECT_TRUE(true); }' >"$project/trivial.cpp"
cmake -S "$project" -B "$project/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$project/build" --target trivial >/dev/null
gtest_run=()
for ((i = 0; i < runs * 4; i++)); do
    gtest_run+=("$(seconds_of "$scripts_dir/wine-run.sh" --tree "$scratch" \
        "$project/build/trivial.exe")")
done

printf 'set-up, new prefix:       %6.2f s  (median of %d)\n' "$(printf '%s\n' "${new_prefix[@]}" | median)" "$runs"
printf 'set-up, existing prefix:  %6.2f s  (median of %d)\n' "$(printf '%s\n' "${existing_prefix[@]}" | median)" "$runs"
printf 'program that only ends:   %6.3f s  (median of %d)\n' "$(printf '%s\n' "${program[@]}" | median)" "$((runs * 4))"
printf 'one-test GoogleTest exe:  %6.3f s  (median of %d)\n' "$(printf '%s\n' "${gtest_run[@]}" | median)" "$((runs * 4))"
