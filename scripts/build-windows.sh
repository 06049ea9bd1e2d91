#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Palinor for 64-bit Windows on Debian 12: installs the cross tools, cross-builds the part
# of Qt that Palinor needs from Debian's own Qt source (once, into a cache outside the clone),
# then cross-builds Palinor, its tests and the gallery, and packs the program into an installer
# and a portable zip.
#
#   scripts/build-windows.sh            everything
#   scripts/build-windows.sh qt         only the cross Qt (fills the cache)
#
# Settings (environment):
#   PALINOR_WINDOWS_CACHE   the cache folder (default ~/.cache/palinor-windows). The cross Qt sits
#                           in qt-<version>-<key>/, keyed by its version and configure options; a
#                           present one is reused.
#   PALINOR_WINDOWS_BUILD   Palinor's cross build folder (default build-windows/ in the clone)
#   PALINOR_JOBS            parallel compilers (default: the number of cores)
# The results: build-windows/package/palinor-<version>-setup.exe and palinor-<version>-windows.zip.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cache="${PALINOR_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/palinor-windows}"
build="${PALINOR_WINDOWS_BUILD:-$here/build-windows}"
jobs="${PALINOR_JOBS:-$(nproc)}"
what="${1:-all}"
triple=x86_64-w64-mingw32
qt_version=6.4.2

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# ---- packages -----------------------------------------------------------------------------------
packages=(
  cmake ninja-build pkg-config dpkg-dev xz-utils zip
  qt6-base-dev qt6-base-dev-tools   # the host Qt: moc, rcc, uic and its CMake files
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n   # lupdate, lrelease; Qt's catalogues
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  nsis wine64
  fonts-urw-base35 fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# ---- the cross Qt -------------------------------------------------------------------------------
# Only what Palinor uses: Core, Gui, Widgets and Test, with the windows and offscreen platform
# plugins. Shared libraries: each test program then links in about a second instead of a minute,
# and the program ships with its DLLs beside it, as Qt programs on Windows do.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
)
qt_key="$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(${triple}-g++-posix -dumpfullversion)" \
  | sha256sum | cut -c1-12)"
qt_prefix="$cache/qt-$qt_version-$qt_key"

build_qt() {
  mkdir -p "$cache/src"
  local src="$cache/src/qtbase-$qt_version"
  if [ ! -f "$src/CMakeLists.txt" ]; then
    ( cd "$cache/src"
      if ! ls qt6-base_${qt_version}*.dsc >/dev/null 2>&1; then
        if ! apt-get source --download-only qt6-base >/dev/null 2>&1; then
          # Source packages come from the same archive as the binary ones.
          if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
              | $sudo tee /etc/apt/sources.list.d/palinor-deb-src.sources >/dev/null
          else
            grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
              | $sudo tee /etc/apt/sources.list.d/palinor-deb-src.list >/dev/null
          fi
          $sudo apt-get update -qq
          apt-get source --download-only qt6-base
        fi
      fi
      rm -rf "qtbase-$qt_version.tmp"
      dpkg-source --no-check -x qt6-base_${qt_version}*.dsc "qtbase-$qt_version.tmp" >/dev/null
      rm -rf "qtbase-$qt_version"
      mv "qtbase-$qt_version.tmp" "qtbase-$qt_version" )
  fi
  local qt_build="$cache/qt-build-$qt_key"
  if [ ! -f "$qt_build/build.ninja" ]; then
    cmake -S "$src" -B "$qt_build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
      "${qt_options[@]}"
  fi
  cmake --build "$qt_build" --parallel "$jobs"
  cmake --install "$qt_build" >/dev/null
  touch "$qt_prefix/.complete"
  rm -rf "$qt_build"
}

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ ! -f "$qt_prefix/.complete" ]; then
  echo "Cross-building Qt $qt_version for Windows into $qt_prefix (about an hour of CPU)" >&2
  t0=$SECONDS
  build_qt
  echo "Cross Qt built in $((SECONDS - t0)) s" >&2
fi
flock -u 9
[ "$what" = qt ] && { echo "$qt_prefix"; exit 0; }

# ---- Palinor ------------------------------------------------------------------------------------
# The tests run through Wine (scripts/wine-run.sh is CTest's emulator); see scripts/test-windows.sh.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/scripts/wine-run.sh" \
    -DPALINOR_WINDOWS_QT="$qt_prefix" >&2
fi
cmake --build "$build" --parallel "$jobs" >&2

# ---- the program's folder, the portable zip and the installer -----------------------------------
version="$(sed -n 's/^project(Palinor VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
runtime_dir="$(dirname "$(${triple}-g++-posix -print-libgcc-file-name)")"
package="$build/package"
stage="$package/palinor"
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build/bin/palinor.exe" "$stage/"
for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$qt_prefix/bin/$dll.dll" "$stage/"; done
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$runtime_dir/libgcc_s_seh-1.dll" "$runtime_dir/libstdc++-6.dll" \
  "/usr/$triple/lib/libwinpthread-1.dll" "$stage/"
cp "$here/LICENSE" "$stage/LICENSE.txt"
# The guide, which Help › Palinor Guide shows, with its pictures.
mkdir -p "$stage/doc/guide"
cp "$here/docs/guide.md" "$stage/doc/"
cp "$here"/docs/guide/*.png "$stage/doc/guide/"
# Release files carry no debugging symbols.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs ${triple}-strip --strip-unneeded

rm -f "$package/palinor-$version-windows.zip"
(cd "$package" && zip -qr9 "palinor-$version-windows.zip" palinor)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$here/packaging/icons/palinor.ico" \
  -DOUTFILE="$package/palinor-$version-setup.exe" "$here/packaging/windows/palinor.nsi" >&2
echo "Built $package/palinor-$version-setup.exe and $package/palinor-$version-windows.zip" >&2
