#!/usr/bin/env bash
# Installs with apt-get whatever the build and the tests need and is missing, and
# generates the German locale that the spreadsheet test runs LibreOffice Calc in.
# Safe to run again: packages and a locale already present are left alone.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libgtest-dev libbenchmark-dev
    wine64 wine fonts-wine g++-mingw-w64-x86-64-posix
    xvfb x11-utils imagemagick faketime
    libreoffice-calc-nogui locales
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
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
