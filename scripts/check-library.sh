#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the ORV component library as a product, as a program that uses it would see it:
#  1. builds the library and the gallery (build folder: $PALINOR_LIBRARY_BUILD, default
#     build-library/), and checks that the gallery starts with every sample valid under an
#     English and a German locale;
#  2. takes the gallery's screenshots and builds the API documentation with Doxygen into
#     <build>/docs/html; any Doxygen warning fails the check (the log is printed);
#  3. installs the library (install component "PalinorORV") into a temporary prefix;
#  4. builds examples/consumer against the installed package (find_package(PalinorORV),
#     PalinorORV::Components; every installed header compiled on its own) and runs it.
# Needs: cmake, ninja, a C++ compiler, Qt 6 (qt6-base-dev), doxygen.
# PALINOR_BUILD, when set, is the command that builds a folder in place of
# "cmake --build <folder> --parallel <cores>" (for example a wrapper that limits the jobs).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${PALINOR_LIBRARY_BUILD:-$here/build-library}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=

build_folder() {
  local folder="$1"; shift
  if [ -n "${PALINOR_BUILD:-}" ]; then
    $PALINOR_BUILD "$folder" "$@"
  else
    cmake --build "$folder" --parallel "$(nproc)" "$@"
  fi
}

for tool in cmake ninja doxygen; do
  command -v "$tool" >/dev/null || { echo "check-library: $tool is missing" >&2; exit 1; }
done

echo "== library and gallery"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DPALINOR_EXAMPLES=ON >/dev/null
fi
build_folder "$build" --target palinor_components --target palinor_gallery
gallery="$build/bin/palinor_gallery"
for locale in en_US de_DE; do
  LC_ALL="$locale.UTF-8" "$gallery" --check
done

echo "== documentation"
docs="$build/docs"
rm -rf "$docs"
mkdir -p "$docs/images"
"$gallery" --screenshot "$docs/images/gallery.png"
# The date edit (fourth in the tab order) given a day that does not exist, then left.
"$gallery" --screenshot "$docs/images/gallery-error.png" --keys "Tab,Tab,Tab,text:2/30/2000,Tab"
version="$(sed -n 's/^set(PALINOR_ORV_VERSION \([0-9.]*\)).*/\1/p' "$here/components/CMakeLists.txt")"
(cd "$here" && PALINOR_ORV_VERSION="$version" PALINOR_DOCS_OUT="$docs" \
  PALINOR_DOCS_IMAGES="$docs/images" doxygen docs/library/Doxyfile)
if [ -s "$docs/warnings.log" ]; then
  echo "check-library: Doxygen warnings:" >&2
  cat "$docs/warnings.log" >&2
  exit 1
fi
echo "documentation: $docs/html/index.html"

echo "== install"
cmake --install "$build" --component PalinorORV --prefix "$work/prefix" >/dev/null
find "$work/prefix" -type f | sed "s|^$work/prefix/||" | sort

echo "== consumer project"
cmake -S "$here/examples/consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
build_folder "$work/consumer"
"$work/consumer/orv_consumer" --smoke
echo "check-library: passed"
