#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program (scripts/build-windows.sh) and runs its whole test suite under Wine
# through CTest, on Qt's offscreen platform, in a fresh Wine prefix.
#   scripts/test-windows.sh [ctest arguments]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${PALINOR_WINDOWS_BUILD:-$here/build-windows}"
PALINOR_WINDOWS_BUILD="$build" bash "$here/scripts/build-windows.sh" >&2

prefix="$build/wineprefix"
fonts="$build/fonts"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
rm -rf "$prefix"
mkdir -p "$prefix"
"$wine" wineboot -i >/dev/null 2>&1
# Qt's offscreen platform on Windows reads fonts from one folder: the faces the windows ask for
# on Linux ("MS Sans Serif" falls back to Nimbus Sans), and DejaVu.
rm -rf "$fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/opentype/urw-base35/NimbusSans-*.otf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonts/"
to_windows() { local p="$1"; printf 'Z:%s' "${p//\//\\}"; }
for setting in "QT_QPA_PLATFORM=offscreen" "QT_QPA_FONTDIR=$(to_windows "$fonts")" \
  "QT_FORCE_STDERR_LOGGING=1" "QT_QPA_PLATFORMTHEME="; do
  "$wine" reg add 'HKCU\Environment' /v "${setting%%=*}" /t REG_SZ /d "${setting#*=}" /f >/dev/null 2>&1
done
"$here/scripts/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
# wineserver stays up between the tests (one start of a few seconds instead of one per test).
/usr/lib/wine/wineserver -p 60 || true

cd "$build"
status=0
ctest --output-on-failure --parallel "${PALINOR_JOBS:-$(nproc)}" --timeout 600 "$@" || status=$?
/usr/lib/wine/wineserver -k 2>/dev/null || true
exit $status
