#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the program as a user starts it against a minimal Qt Widgets window (a menu bar and
# a list of 34 lines, bench/bench_startup_minimal.cpp), on one virtual X display (Xvfb, no window
# manager): the program alone, and the program with the largest real game file, each from the
# start of the process to its first frame on the screen (which each tells through a descriptor,
# so the process's own end is not timed), taking turns with the minimal window
# (bench/startup_runs.py). Prints the medians, the CPU time, the peak memory and the ratios to the
# minimal window.
#
# The program is the built one (build/bin/palinor, the README's run command) with its real entry
# point and the default options (no options file: the picture background); it ends itself after
# its first frame when PALINOR_STARTUP_TRACE=exit (app/startup/StartupTrace.h). The minimal
# window is compiled here with the flags of the program's build.
#
#   bench/startup.sh                  31 runs of each case, 3 warm-up rounds
#   bench/startup.sh --profile        also an instruction profile of each start (callgrind, which
#                                     it installs) in PROFILE_DIR (/tmp/palinor-startup-profile)
# Settings (environment):
#   PALINOR=path       the program (default build/bin/palinor; /usr/bin/palinor for the installed
#                      one); BUILD=0 does not build it first
#   RUNS=n WARMUP=n    runs of each case and warm-up rounds
#   PLATFORMS=...      xcb (default), offscreen, or both ("xcb offscreen")
#   MAX_RATIO=r        fail when a median time or memory ratio is above r (CI: 1.5)
#   PHASES=k           also the median phase times of k traced starts of each case
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
runs="${RUNS:-31}"
warmup="${WARMUP:-3}"
file="$here/tests/data/eqclient/sample-11.ini"

if [ "${1:-}" != --inner ]; then
  "$here/scripts/deps.sh"
  profile=0
  if [ "${1:-}" = --profile ]; then
    profile=1
    if ! command -v valgrind >/dev/null; then
      sudo=""
      [ "$(id -u)" -eq 0 ] || sudo="sudo"
      $sudo apt-get update -qq
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends valgrind >&2
    fi
  fi
  if [ -z "${PALINOR:-}" ] && [ "${BUILD:-1}" != 0 ]; then
    # The README's build (scripts/build.sh), only the program.
    [ -f "$build/build.ninja" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
    cmake --build "$build" --target palinor --parallel "$(nproc)" >&2
  fi
  export PALINOR_BENCH_PROGRAM="${PALINOR:-$build/bin/palinor}" PALINOR_BENCH_PROFILE=$profile
  # One X server for the whole run, so that its own start is not measured.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner
fi

program="$PALINOR_BENCH_PROGRAM"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The minimal window, built as the program is (RelWithDebInfo: -O2 -g).
minimal="$out/minimal"
# shellcheck disable=SC2046
c++ -std=c++20 -O2 -g -DNDEBUG -fPIC "$here/bench/bench_startup_minimal.cpp" -o "$minimal" \
  $(pkg-config --cflags --libs Qt6Widgets)

# A start as on a fresh account: no options file (the program writes it beside itself when its
# folder is writable, so a writable build folder's copy runs from a folder of its own), a private
# runtime folder (no other running copy takes the start over) and an empty configuration folder.
mkdir -p "$out/bin" "$out/config" "$out/run"
chmod 700 "$out/run"
if [ -w "$(dirname "$program")" ]; then
  cp "$program" "$out/bin/palinor"
  program="$out/bin/palinor"
fi
# The cache folder is the run's own: the picture of the first frame that a start keeps there is
# read by the next start (the warm-up rounds keep it), as on a desktop that started the program
# before. The case "first start" begins every run with an empty cache folder.
export XDG_CONFIG_HOME="$out/config" XDG_RUNTIME_DIR="$out/run" XDG_CACHE_HOME="$out/cache" PALINOR_STARTUP_TRACE=exit
echo "program: $PALINOR_BENCH_PROGRAM; $(uptime)"

status=0
q() { printf '%q ' "$@"; }
cases=(--case minimal "$(q "$minimal")" --case palinor "$(q "$program")"
  --case palinor+file "$(q "$program" "$file")"
  --case "first start" "$(q env XDG_CACHE_HOME="$out/cold" "$program")")
for platform in ${PLATFORMS:-xcb}; do
  QT_QPA_PLATFORM="$platform" python3 "$here/bench/startup_runs.py" --title "$platform: " --runs "$runs" --warmup "$warmup" \
    --floor minimal "${cases[@]}" --target palinor 1.05 --target palinor+file 1.10 \
    --fresh "$(dirname "$program")/PalinorOpts.cfg" --fresh "$XDG_CONFIG_HOME/Palinor/Palinor/PalinorOpts.cfg" \
    --fresh "$out/cold" \
    ${MAX_RATIO:+--max-ratio "$MAX_RATIO"} --phases "${PHASES:-0}" || status=1
done

if [ "$PALINOR_BENCH_PROFILE" = 1 ]; then
  profiles="${PROFILE_DIR:-${TMPDIR:-/tmp}/palinor-startup-profile}"
  mkdir -p "$profiles"
  fresh=("$(dirname "$program")/PalinorOpts.cfg" "$XDG_CONFIG_HOME/Palinor/Palinor/PalinorOpts.cfg")
  for variant in empty file; do
    rm -f "${fresh[@]}"
    args=("$program")
    [ "$variant" = file ] && args+=("$file")
    # Instructions, which the machine's load does not change; a run ends at its first frame.
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file="$profiles/callgrind.$variant" \
      "${args[@]}" 2>"$profiles/valgrind.$variant.log" || true
    echo "== instructions to the first frame, $variant: $profiles/callgrind.$variant"
    callgrind_annotate --inclusive=yes "$profiles/callgrind.$variant" 2>/dev/null | sed -n '1,60p'
  done
  QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file="$profiles/callgrind.minimal" \
    "$minimal" 2>"$profiles/valgrind.minimal.log" || true
  echo "== instructions to the first frame, minimal window: $profiles/callgrind.minimal"
  callgrind_annotate --inclusive=yes "$profiles/callgrind.minimal" 2>/dev/null | sed -n '1,30p'
fi
exit $status
