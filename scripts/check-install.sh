#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks Palinor's installation after the tests have built the project (build/, or
# PALINOR_BUILD_DIR):
#   1. installs the program into a temporary prefix and validates what it put there: the
#      desktop entry (desktop-file-validate), the AppStream metainfo (appstreamcli validate
#      --no-net), the man page (groff) and the icons;
#   2. builds the Debian package from the same build and lists dpkg-deb --info / --contents,
#      checking its name, its Qt dependencies and that every file belongs there;
#   3. makes the prefix read-only, starts the INSTALLED program under Xvfb as a user who cannot
#      write there, waits for its window, ends it with Ctrl+Q and checks that its options file
#      went to that user's configuration folder.
# Exits non-zero at the first failed check.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build_dir="$(cd "${PALINOR_BUILD_DIR:-build}" && pwd)"
"$here/scripts/deps-packaging.sh"

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
fail() { echo "check-install: FAILED: $*" >&2; exit 1; }
step() { echo; echo "== $*"; }

app_id="$(sed -n 's/^PALINOR_APP_ID:STRING=//p' "$build_dir/CMakeCache.txt")"
[ -n "$app_id" ] || fail "no PALINOR_APP_ID in $build_dir/CMakeCache.txt"

# --- 1. Install tree ---
prefix="$work/prefix"
step "cmake --install (component palinor) into $prefix"
cmake --install "$build_dir" --prefix "$prefix" --component palinor
share="$prefix/share"
for f in bin/palinor "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" share/man/man1/palinor.1.gz \
         share/doc/palinor/copyright share/doc/palinor/guide.md; do
  [ -f "$prefix/$f" ] || fail "missing in the install tree: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] || fail "missing icon $png"
  file "$png" 2>/dev/null | grep -q "$size x $size" || fail "$png is not $size x $size"
done

step "desktop-file-validate"
desktop-file-validate "$share/applications/$app_id.desktop"
grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" || fail "desktop entry names another icon"

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"

step "man page"
warnings="$(zcat "$share/man/man1/palinor.1.gz" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1 || true)"
[ -z "$warnings" ] || fail "groff: $warnings"
zcat "$share/man/man1/palinor.1.gz" | grep -q '^\.SH SYNOPSIS' || fail "man page without synopsis"

# --- 2. Debian package ---
step "Debian package (cpack -G DEB)"
(cd "$build_dir" && cpack -G DEB -B "$work/deb" >/dev/null)
deb="$(ls "$work"/deb/palinor_*.deb)"
echo "$deb"
dpkg-deb --info "$deb"
info="$(dpkg-deb --info "$deb")"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")"
grep -q "^ Package: palinor$" <<<"$info" || fail "package is not named palinor"
grep -q "^ Version: $version" <<<"$info" || fail "package version is not $version"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

step "dpkg-deb --contents"
dpkg-deb --contents "$deb"
# Every file of the package, and nothing else (directories aside).
expected="$(cat <<LIST | sort
./usr/bin/palinor
./usr/share/applications/$app_id.desktop
./usr/share/doc/palinor/copyright
./usr/share/doc/palinor/guide.md
./usr/share/doc/palinor/guide/main-window-en.png
./usr/share/doc/palinor/guide/main-window-de.png
./usr/share/doc/palinor/guide/main-window-fr.png
./usr/share/doc/palinor/guide/tools-menu-en.png
./usr/share/doc/palinor/guide/tools-menu-de.png
./usr/share/doc/palinor/guide/tools-menu-fr.png
./usr/share/doc/palinor/guide/text-editor-en.png
./usr/share/doc/palinor/guide/text-editor-de.png
./usr/share/doc/palinor/guide/text-editor-fr.png
./usr/share/icons/hicolor/128x128/apps/$app_id.png
./usr/share/icons/hicolor/16x16/apps/$app_id.png
./usr/share/icons/hicolor/22x22/apps/$app_id.png
./usr/share/icons/hicolor/24x24/apps/$app_id.png
./usr/share/icons/hicolor/256x256/apps/$app_id.png
./usr/share/icons/hicolor/32x32/apps/$app_id.png
./usr/share/icons/hicolor/48x48/apps/$app_id.png
./usr/share/icons/hicolor/64x64/apps/$app_id.png
./usr/share/icons/hicolor/scalable/apps/$app_id.svg
./usr/share/man/man1/palinor.1.gz
./usr/share/metainfo/$app_id.metainfo.xml
LIST
)"
actual="$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)"
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the package's files differ from the list above (< expected, > found)"
fi
dpkg-deb --contents "$deb" | awk '{print $2}' | grep -qv '^root/root$' && fail "files not owned by root"
dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {bad=1} END {exit !bad}' \
  && fail "directories not 0755"
mkdir "$work/unpacked"
dpkg-deb --extract "$deb" "$work/unpacked"
file "$work/unpacked/usr/bin/palinor" | grep -q "not stripped" && fail "program not stripped"

# --- 3. The installed program starts from a read-only prefix ---
step "start the installed program under Xvfb"
home="$work/home"
mkdir -p "$home" "$work/tmp"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  # root may write anywhere: the program runs as a user who may not write to the prefix.
  chown 65534:65534 "$home" "$work/tmp"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod -R a-w "$prefix"
chmod 1777 "$work/tmp"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

env -i PATH=/usr/bin:/bin HOME="$home" TMPDIR="$work/tmp" DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "${run_as[@]}" "$prefix/bin/palinor" &
app_pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Palinor$' | head -n1)" \
  || fail "the installed program showed no window"
echo "window $window: $(xdotool getwindowname "$window"), $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
# A picture of the screen for the record, beside the build (ImageMagick, when present).
if command -v import >/dev/null; then
  import -window root "$build_dir/check-install-window.png" 2>/dev/null || true
fi

# Ctrl+Q, as a user ends it; it writes its options as it closes.
timeout 20 xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q \
  || fail "could not send Ctrl+Q to the window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the installed program did not end on Ctrl+Q"
wait "$app_pid" || fail "the installed program ended with exit code $?"
app_pid=""

options="$home/.config/Palinor/Palinor/PalinorOpts.cfg"
[ -f "$options" ] || fail "no options file in the user's configuration folder ($options)"
grep -q '^FormWidth=' "$options" || fail "the options file holds no window placement"
find "$prefix" -name PalinorOpts.cfg | grep -q . && fail "an options file was written into the prefix"
echo "options file: $options"

step "check-install: all checks passed"
