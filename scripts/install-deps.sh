#!/usr/bin/env bash
# Installs with apt-get whatever the build and the tests need and is missing, and
# generates the German locale that the spreadsheet test runs LibreOffice Calc in.
# The programs are 32-bit (i686): their compilers, a 32-bit Wine (wine32:i386, after
# the i386 architecture is added) and the 32-bit libfaketime for the clock tests. On
# an image older than the package lists, installing wine32:i386 also updates some
# amd64 packages, as multiarch needs both halves at one version.
# Safe to run again: an architecture, packages and a locale already present are left alone.
set -euo pipefail

# clang is for the fuzzer (scripts/fuzz.sh): its libFuzzer and sanitizer run-times come with
# libclang-rt-dev, which clang only recommends, and recommendations are not installed here.
packages=(
    cmake ninja-build g++ clang libclang-rt-dev libgtest-dev libbenchmark-dev
    wine64 wine wine32:i386 fonts-wine
    g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32
    xvfb x11-utils imagemagick faketime libfaketime:i386
    libreoffice-calc-nogui locales
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# The package lists must know i386 before its packages can be asked for.
lists_updated=false
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture"
    "${sudo_cmd[@]}" dpkg --add-architecture i386
    "${sudo_cmd[@]}" apt-get update -qq
    lists_updated=true
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $lists_updated || "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# de_DE.UTF-8, for Calc to read and write a list as a German user's Calc does.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen
fi
