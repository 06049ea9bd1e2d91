#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang, ASan and UBSan (in build-fuzz/) and runs one of them:
#   scripts/fuzz.sh fuzz_profile [seconds]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
cd "$here"
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPALINOR_FUZZ=ON -DBUILD_TESTING=OFF -DPALINOR_EXAMPLES=OFF >&2
fi
cmake --build build-fuzz --parallel "$(nproc)" >&2
target="${1:?name of a fuzz target}"
seconds="${2:-60}"
corpus="build-fuzz/corpus/$target"
mkdir -p "$corpus"
seeds=()
[ -d "fuzz/seeds/$target" ] && seeds+=("fuzz/seeds/$target")
QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 "$corpus" "${seeds[@]}"
