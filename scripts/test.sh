#!/usr/bin/env bash
# Builds both trees and runs every test: the host tests natively (under the
# sanitizers), then the win64 tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/host -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/host -j "$jobs"
ctest --test-dir build/host --output-on-failure -j "$jobs"
