#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Palinor's Debian package, palinor_<version>_<arch>.deb, into the project's folder
# (or PALINOR_PACKAGE_DIR). Install it with:  sudo apt install ./palinor_*.deb
#
# The program is built in release form in build-package/ (or PALINOR_PACKAGE_BUILD_DIR; an
# existing, configured build folder is used as it is). PALINOR_BUILD may name a command that
# builds a folder ("<command> <folder>") in place of cmake --build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
"$here/scripts/deps.sh" --runtime
"$here/scripts/deps-packaging.sh"

build_dir="${PALINOR_PACKAGE_BUILD_DIR:-build-package}"
out_dir="${PALINOR_PACKAGE_DIR:-$here}"
if [ ! -f "$build_dir/build.ninja" ] && [ ! -f "$build_dir/Makefile" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DPALINOR_EXAMPLES=OFF >&2
fi
if [ -n "${PALINOR_BUILD:-}" ]; then
  $PALINOR_BUILD "$build_dir" >&2
else
  cmake --build "$build_dir" --parallel "$(nproc)" >&2
fi

staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$staging" >&2)
mkdir -p "$out_dir"
for deb in "$staging"/*.deb; do
  cp "$deb" "$out_dir/"
  echo "$out_dir/$(basename "$deb")"
done
