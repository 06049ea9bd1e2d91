#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the AppStream screenshot, palinor-main-window.png: the built program (build/bin/palinor,
# or the program given) under Xvfb with a real game settings file open. Needs Xvfb, xdotool and
# ImageMagick (scripts/deps-packaging.sh and scripts/deps.sh install them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$(realpath "${1:-$root/build/bin/palinor}")"

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/tmp"
cp "$root/tests/data/eqclient/sample-06.ini" "$work/eqclient.ini"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$program" "$work/eqclient.ini" &
app_pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Palinor - ' | head -n1)"
timeout 20 xdotool windowfocus --sync "$window"
# Once the list has painted: a picture of a window still being laid out is no use.
sleep 1
import -window "$window" "$here/palinor-main-window.png"
xdotool key --clearmodifiers ctrl+q
wait "$app_pid" || true
app_pid=""
echo "$here/palinor-main-window.png"
