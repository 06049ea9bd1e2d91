#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the Windows program under Wine against a minimal Qt window cross-built the same way
# (bench/bench_startup_minimal.cpp, MinGW-w64, the same cross Qt, -O3 as the program's Release
# build), both run from a copy of the portable folder (build-windows/package/palinor: the
# program, Qt's DLLs and plugins), on Wine's own window platform on one virtual X display, from
# the start of the process to its first frame, taking turns (bench/startup_runs.py): the program
# alone and with the largest real game file. Prints the medians, the CPU time, the peak memory
# (of the Wine process) and the ratios to the minimal window.
#   scripts/bench-windows-startup.sh          31 runs of each case
#   RUNS=n WARMUP=n MAX_RATIO=r PHASES=k      as for bench/startup.sh
# Builds the Windows program first (scripts/build-windows.sh) when it is not built.
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${PALINOR_WINDOWS_BUILD:-$here/build-windows}"
runs="${RUNS:-31}"
warmup="${WARMUP:-3}"
triple=x86_64-w64-mingw32

if [ "${1:-}" != --inner ]; then
  "$here/scripts/deps.sh"
  [ -f "$build/package/palinor/palinor.exe" ] || PALINOR_WINDOWS_BUILD="$build" bash "$here/scripts/build-windows.sh" >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner
fi

qt="$(sed -n 's/^PALINOR_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt")"
out="$(mktemp -d)"
export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT

# The portable folder as a user unpacks it, with the minimal window beside the program so that
# both load the same DLLs.
cp -r "$build/package/palinor" "$out/palinor"
rm -f "$out/palinor/PalinorOpts.cfg"
"$triple-g++-posix" -std=c++20 -O3 -DNDEBUG -DUNICODE -D_UNICODE -DQT_NEEDS_QMAIN -mwindows \
  -isystem "$qt/include" -isystem "$qt/include/QtCore" -isystem "$qt/include/QtGui" \
  -isystem "$qt/include/QtWidgets" "$here/bench/bench_startup_minimal.cpp" -o "$out/palinor/minimal.exe" \
  -L"$qt/lib" -lQt6Widgets -lQt6Gui -lQt6Core -lmingw32 -lQt6EntryPoint -lshell32
"$triple-strip" --strip-unneeded "$out/palinor/minimal.exe"

"$wine" wineboot -i >/dev/null 2>&1
# wineserver stays up for the whole run: its own start is not measured.
/usr/lib/wine/wineserver -p 600 || true
"$wine" cmd /c exit 0 >/dev/null 2>&1 || true
# Wine hands the programs the Unix environment; the trace's exit mode ends the program after its
# first frame, as the minimal window ends itself.
export PALINOR_STARTUP_TRACE=exit
unset QT_QPA_PLATFORM
file="Z:${here//\//\\}\\tests\\data\\eqclient\\sample-11.ini"
echo "Windows program under Wine ($("$wine" --version 2>/dev/null)): $build/package/palinor; $(uptime)"
q() { printf '%q ' "$@"; }
python3 "$here/bench/startup_runs.py" --title "Wine: " --runs "$runs" --warmup "$warmup" --floor minimal \
  --case minimal "$(q "$wine" "$out/palinor/minimal.exe")" \
  --case palinor "$(q "$wine" "$out/palinor/palinor.exe")" \
  --case palinor+file "$(q "$wine" "$out/palinor/palinor.exe" "$file")" \
  --target palinor 1.10 --target palinor+file 1.10 --fresh "$out/palinor/PalinorOpts.cfg" \
  ${MAX_RATIO:+--max-ratio "$MAX_RATIO"} --phases "${PHASES:-0}"
