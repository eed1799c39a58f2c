#!/usr/bin/env bash
# Installs with apt-get whatever the build and the tests need and is missing.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libgtest-dev libbenchmark-dev
    wine64 wine fonts-wine g++-mingw-w64-x86-64-posix
    xvfb x11-utils imagemagick faketime
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
