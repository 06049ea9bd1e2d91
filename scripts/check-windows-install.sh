#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves the Windows installer under Wine, in a fresh prefix, on a virtual display with a window
# manager: a silent install; the installed palinor.exe --version; the program opened on a real
# game file, a preset given to the selected slot and saved with Ctrl+S, after which only that
# slot's values may differ from the original; a second start that hands its file to the running
# copy; a silent uninstall that leaves nothing of the installation behind.
#   scripts/check-windows-install.sh [installer.exe]
# Needs scripts/build-windows.sh to have run. PALINOR_SCREENSHOTS=folder keeps screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${PALINOR_WINDOWS_BUILD:-$here/build-windows}"
installer="${1:-$(ls "$build"/package/palinor-*-setup.exe | head -n1)}"
version="$(sed -n 's/^project(Palinor VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
for p in xvfb openbox xdotool imagemagick x11-utils; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

work="$(mktemp -d /tmp/palinor-wincheck.XXXXXX)"
display=":$((90 + RANDOM % 100))"
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export DISPLAY="$display"
wine=/usr/lib/wine/wine64
shots="${PALINOR_SCREENSHOTS:-$work/shots}"
mkdir -p "$shots"
fail() { echo "FAIL: $*" >&2; import -window root "$shots/failure.png" 2>/dev/null || true; exit 1; }
step() { echo "-- $*"; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
"$wine" wineboot -i >/dev/null 2>&1

step "silent install of $(basename "$installer") ($(du -h "$installer" | cut -f1))"
t0=$SECONDS
"$wine" "$installer" /S
/usr/lib/wine/wineserver -w
program_dir="$WINEPREFIX/drive_c/Program Files/Palinor"
[ -f "$program_dir/palinor.exe" ] || fail "palinor.exe is not in $program_dir"
echo "installed in $((SECONDS - t0)) s: $(ls "$program_dir" | tr '\n' ' ')"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Palinor' /v DisplayVersion \
  2>/dev/null | grep -q "$version" || fail "no uninstall entry with version $version"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Palinor.lnk"
[ -f "$shortcut" ] || fail "no Start menu entry"
exe='C:\Program Files\Palinor\palinor.exe'

step "palinor.exe --version"
out="$("$wine" "$exe" --version 2>&1 | tr -d '\r')"
echo "$out"
[ "$out" = "Palinor $version" ] || fail "--version printed '$out'"

step "open a real game file, give the selected slot a preset, save"
mkdir -p "$work/game" "$work/other"
cp "$here/tests/data/eqclient/sample-11.ini" "$work/game/eqclient.ini"
cp "$work/game/eqclient.ini" "$work/original.ini"
cp "$here/tests/data/eqclient/sample-09.ini" "$work/other/other.ini"
to_windows() { local p="$1"; printf 'Z:%s' "${p//\//\\}"; }
"$wine" "$exe" "$(to_windows "$work/game/eqclient.ini")" &
window=""
for _ in $(seq 60); do
  window="$(xdotool search --onlyvisible --name 'Palinor' 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no Palinor window"
sleep 2
xdotool windowactivate --sync "$window" 2>/dev/null || true
echo "window: $(xdotool getwindowname "$window")"
import -window root "$shots/opened.png"
xdotool key --window "$window" ctrl+1
sleep 1
xdotool key --window "$window" ctrl+s
sleep 2
import -window root "$shots/saved.png"
cmp -s "$work/original.ini" "$work/game/eqclient.ini" && fail "the file did not change"
changed="$(diff "$work/original.ini" "$work/game/eqclient.ini" | tr -d '\r' | grep -E '^[<>]' || true)"
echo "$changed"
others="$(echo "$changed" | grep -vE '^[<>] User_1_(Red|Green|Blue)=[0-9]+$' || true)"
[ -z "$others" ] || fail "lines other than slot 1's values changed"

step "a second start hands its file to the running copy"
t0=$SECONDS
timeout 60 "$wine" "$exe" "$(to_windows "$work/other/other.ini")" || fail "the second start failed"
echo "second start ended after $((SECONDS - t0)) s"
sleep 2
[ "$(xdotool search --onlyvisible --name 'Palinor' | wc -l)" -eq 1 ] || fail "two windows"
title="$(xdotool getwindowname "$window")"
echo "window: $title"
import -window root "$shots/handed-over.png"
case "$title" in *other.ini*) ;; *) fail "the running copy did not open the handed-over file" ;; esac

step "quit and uninstall"
# The window goes at once: the key's release may find it gone.
xdotool key --window "$window" ctrl+q 2>/dev/null || true
for _ in $(seq 40); do
  [ -z "$(xdotool search --onlyvisible --name 'Palinor' 2>/dev/null || true)" ] && break
  sleep 0.5
done
[ -z "$(xdotool search --onlyvisible --name 'Palinor' 2>/dev/null || true)" ] || fail "Ctrl+Q left the window open"
/usr/lib/wine/wineserver -w
"$wine" "C:\\Program Files\\Palinor\\Uninstall Palinor.exe" /ALLUSERS /S
/usr/lib/wine/wineserver -w
sleep 1
[ ! -e "$program_dir" ] || fail "left behind: $(find "$program_dir")"
[ ! -e "$shortcut" ] || fail "the Start menu entry is left"
if "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Palinor' >/dev/null 2>&1; then
  fail "the uninstall entry is left"
fi
echo "Windows installer check: passed"
