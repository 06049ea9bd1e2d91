#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine as the tests need it: CTest's emulator for the Windows build
# (CMAKE_CROSSCOMPILING_EMULATOR), and the runner of scripts/test-windows.sh.
#   scripts/wine-run.sh program.exe [arguments]
# PALINOR_WINEPREFIX names the prefix (default: wineprefix/ beside this build's bin/, made by
# scripts/test-windows.sh). The Qt DLLs and the compiler's run-time DLLs are found through
# WINEPATH. Wine passes no QT_* variable to the program, so the prefix's own environment
# (HKCU\Environment) holds them: the offscreen platform, its fonts and Qt Test's output.
set -euo pipefail
exe="$1"
build="$(cd "$(dirname "$(readlink -f "$exe")")" && while [ ! -f CMakeCache.txt ] && [ "$PWD" != / ]; do cd ..; done; pwd)"
export WINEPREFIX="${PALINOR_WINEPREFIX:-$build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
qt="$(sed -n 's/^PALINOR_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")"
runtime="$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix | head -n1)"
to_windows() { local p="$1"; printf 'Z:%s' "${p//\//\\}"; }
export WINEPATH="$(to_windows "$qt/bin");$(to_windows "$runtime");$(to_windows /usr/x86_64-w64-mingw32/lib)"
exec /usr/lib/wine/wine64 "$@"
