#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (optimised, in build-bench/) and runs them: all, or those named.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
if [ ! -f build-bench/build.ninja ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALINOR_BENCH=ON -DBUILD_TESTING=OFF >&2
fi
cmake --build build-bench --parallel "$(nproc)" >&2
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for b in build-bench/bench/bench_*; do
    case "$(basename "$b")" in bench_startup_*) continue ;; esac # timed by bench/startup.sh
    [ -x "$b" ] && names+=("$(basename "$b")")
  done
fi
for n in "${names[@]}"; do
  echo "== $n"
  QT_QPA_PLATFORM=offscreen "build-bench/bench/$n"
done
