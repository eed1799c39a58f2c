#!/usr/bin/env bash
# Fetches Debian's source of Google Benchmark, of the version of the installed libbenchmark-dev,
# with apt-get (which checks it against Debian's signed index) into build/deps/, unpacks it once
# and prints the directory. The benchmark tree builds the library from it, optimised: Debian's
# library is built without NDEBUG and warns at every run that its timings may be affected.
# Safe to run again: a source already unpacked is left alone. The package lists it needs are
# kept in build/deps/apt, apart from the system's.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(dpkg-query -W -f='${Version}' libbenchmark-dev)
upstream=${version%-*}
deps=$PWD/build/deps
source_dir=$deps/benchmark-$upstream
if [ ! -f "$source_dir/CMakeLists.txt" ]; then
    apt_dir=$deps/apt
    mkdir -p "$apt_dir/lists/partial" "$deps/download"
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "http://deb.debian.org/debian $codename main" >"$apt_dir/sources.list"
    apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
                 -o "Dir::State::Lists=$apt_dir/lists")
    apt-get -qq "${apt_options[@]}" update >&2
    (cd "$deps/download" && apt-get -qq "${apt_options[@]}" source --download-only \
        "benchmark=$version" >&2)
    rm -rf "$source_dir"
    mkdir -p "$source_dir"
    tar -xzf "$deps/download/benchmark_$upstream.orig.tar.gz" -C "$source_dir" \
        --strip-components=1
fi
echo "$source_dir"
