#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the program to its first painted frame against a minimal Qt Widgets window, on the
# offscreen platform and on a real X server (Xvfb, xcb), in one hyperfine run: the program alone,
# and the program started with the largest real game file until its list shows that file. Then
# the peak memory (max RSS) of each, the median of 5 runs. Prints the ratios palinor/minimal.
#   bench/startup.sh            builds the two programs in build-bench/ and measures
#   BUILD_DIR=... RUNS=... WARMUP=... bench/startup.sh
#   BUILD=0 bench/startup.sh    measures what is built already
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build-bench}"
runs="${RUNS:-30}"
warmup="${WARMUP:-3}"

if [ "${1:-}" != "--inner" ]; then
  for tool in hyperfine xvfb-run /usr/bin/time jq; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install -y ${tool##*/})" >&2; exit 1; }
  done
  "$here/scripts/deps.sh"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALINOR_BENCH=ON \
      -DBUILD_TESTING=OFF >&2
  fi
  if [ "${BUILD:-1}" != 0 ]; then
    cmake --build "$build" --target bench_startup_palinor bench_startup_minimal \
      --parallel "${JOBS:-$(nproc)}" >&2
  fi
  # One X server for the whole run, so its own start-up is not measured.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner
fi

palinor="$build/bench/bench_startup_palinor"
minimal="$build/bench/bench_startup_minimal"
file="$here/tests/data/eqclient/sample-11.ini"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# A running copy makes the program end before its window shows; that would be no measurement.
if pgrep -x palinor >/dev/null; then
  echo "warning: a palinor process is running (pid $(pgrep -x palinor | tr '\n' ' '))" >&2
fi
if ! QT_QPA_PLATFORM=offscreen "$palinor" 2>"$out/check"; then
  cat "$out/check" >&2
  echo "warning: the start-up check failed; no figures taken" >&2
  exit 1
fi

echo "== start-up to first paint (hyperfine, warmup $warmup, runs $runs)"
hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$out/time.json" \
  -n palinor-offscreen "env QT_QPA_PLATFORM=offscreen $palinor" \
  -n palinor+file-offscreen "env QT_QPA_PLATFORM=offscreen $palinor $file" \
  -n minimal-offscreen "env QT_QPA_PLATFORM=offscreen $minimal" \
  -n palinor-xcb "env QT_QPA_PLATFORM=xcb $palinor" \
  -n palinor+file-xcb "env QT_QPA_PLATFORM=xcb $palinor $file" \
  -n minimal-xcb "env QT_QPA_PLATFORM=xcb $minimal"

ms() { # name field -> milliseconds
  jq -r --arg n "$1" --arg f "$2" '.results[] | select(.command == $n) | .[$f] * 1000' "$out/time.json"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }

peak_kb() { # platform program [args] -> median max RSS of 5 runs, in KB
  local i platform="$1"
  shift
  for i in 1 2 3 4 5; do
    QT_QPA_PLATFORM="$platform" /usr/bin/time -f "%M" -o "$out/rss" "$@" >/dev/null 2>&1
    cat "$out/rss"
  done | sort -n | sed -n 3p
}

echo
echo "== summary"
# Mean and median wall time to the first paint, the CPU time (user + system) of the same runs,
# which a busy machine disturbs least, and the peak memory; each beside the minimal program.
printf '%-22s %15s %15s %6s %6s %9s %11s %6s %10s %10s %6s\n' case "palinor ms" "minimal ms" \
  ratio "median" "cpu ms" "minimal cpu" ratio "palinor KB" "minimal KB" ratio
cpu() { awk -v u="$(ms "$1" user)" -v s="$(ms "$1" system)" 'BEGIN { print u + s }'; }
for platform in offscreen xcb; do
  m_mean=$(ms "minimal-$platform" mean); m_sd=$(ms "minimal-$platform" stddev)
  m_med=$(ms "minimal-$platform" median); m_cpu=$(cpu "minimal-$platform")
  m_kb=$(peak_kb "$platform" "$minimal")
  for variant in palinor palinor+file; do
    p_mean=$(ms "$variant-$platform" mean); p_sd=$(ms "$variant-$platform" stddev)
    p_med=$(ms "$variant-$platform" median); p_cpu=$(cpu "$variant-$platform")
    if [ "$variant" = palinor ]; then
      p_kb=$(peak_kb "$platform" "$palinor")
    else
      p_kb=$(peak_kb "$platform" "$palinor" "$file")
    fi
    printf '%-22s %7.1f ± %5.1f %7.1f ± %5.1f %6.2f %6.2f %9.1f %11.1f %6.2f %10s %10s %6.2f\n' \
      "$variant-$platform" "$p_mean" "$p_sd" "$m_mean" "$m_sd" "$(ratio "$p_mean" "$m_mean")" \
      "$(ratio "$p_med" "$m_med")" "$p_cpu" "$m_cpu" "$(ratio "$p_cpu" "$m_cpu")" \
      "$p_kb" "$m_kb" "$(ratio "$p_kb" "$m_kb")"
  done
done
