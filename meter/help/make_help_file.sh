#!/bin/bash
# Builds the help file from its UTF-8 source: Windows-1252, CRLF line ends.
# Usage: make_help_file.sh SOURCE OUTPUT
set -euo pipefail
trap 'rm -f "$2.tmp"' ERR
source_file=$1
output_file=$2
iconv -f UTF-8 -t WINDOWS-1252 "$source_file" | sed 's/\r*$/\r/' >"$output_file.tmp"
mv "$output_file.tmp" "$output_file"
