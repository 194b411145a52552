#!/usr/bin/env bash
# Measures the best fits of Windows' ANSI and OEM code pages under Wine and writes src/platform/best_fit_table.h.
# Needs MinGW-w64 and Wine, no build of the project.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT

x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -Wall -Wextra -o "$work/scan.exe" "$root/tools/best_fit/scan.cpp"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
unset DISPLAY WAYLAND_DISPLAY
wineboot --init </dev/null &>"$work/wineboot.log" || { cat "$work/wineboot.log" >&2 && exit 1; }
table=$root/src/platform/best_fit_table.h
# The program's text mode ends its lines with carriage returns.
wine "$work/scan.exe" </dev/null | tr -d '\r' >"$work/table.h"
mv "$work/table.h" "$table"
clang-format -i "$table"
echo "wrote $table"
