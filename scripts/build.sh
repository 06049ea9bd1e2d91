#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures (once) and builds Palinor in build/; incremental on later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${PALINOR_BUILD_DIR:-build}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2
fi
cmake --build "$build_dir" --parallel "$(nproc)" >&2
