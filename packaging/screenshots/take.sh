#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the pictures of the real window: the AppStream screenshot (palinor-main-window.png here)
# and the guide's (docs/guide/*.png): the main window, the Tools menu open and the text editor,
# in English, German and French. The built program (build/bin/palinor, or the program given)
# runs under Xvfb with openbox and a real game settings file open. Needs Xvfb, openbox, xdotool,
# xwininfo and ImageMagick (bash scripts/deps.sh --packaging installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$(realpath "${1:-$root/build/bin/palinor}")"
guide="$root/docs/guide"
mkdir -p "$guide"

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/tmp"
cp "$root/tests/data/eqclient/sample-09.ini" "$work/eqclient.ini"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
HOME="$work/home" openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

window=""
# Starts the program in a language (LANGUAGE, as the desktop session sets it; "en": none) and
# waits for its window with the file open.
start() {
  local lang="$1" language=()
  [ "$lang" = en ] || language=(LANGUAGE="$lang")
  env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" DISPLAY="$DISPLAY" \
      QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "${language[@]}" "$program" "$work/eqclient.ini" &
  app_pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Palinor - ' | head -n1)"
  timeout 20 xdotool windowactivate --sync "$window"
  # The pointer away from the window: no tooltip in the pictures.
  xdotool mousemove 1270 790
  # Once the list has painted: a picture of a window still being laid out is no use.
  sleep 1
}
stop() {
  xdotool key --clearmodifiers ctrl+q
  wait "$app_pid" || true
  app_pid=""
}
# The part of the screen under the window and its frame (a menu drops down inside it).
shoot_screen_of_window() {
  local info x y w h
  info="$(xwininfo -id "$window")"
  x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
  w="$(sed -n 's/^ *Width: *//p' <<<"$info")"
  h="$(sed -n 's/^ *Height: *//p' <<<"$info")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

declare -A tools_key=([en]=alt+t [de]=alt+x [fr]=alt+o)
declare -A editor_title=([en]='Description & Example' [de]='Beschreibung & Beispiel' [fr]='Description et exemple')
for lang in en de fr; do
  start "$lang"
  if [ "$lang" = en ]; then
    import -window "$window" "$here/palinor-main-window.png"
  fi
  import -window "$window" "$guide/main-window-$lang.png"
  xdotool key --clearmodifiers "${tools_key[$lang]}"
  sleep 1
  shoot_screen_of_window "$guide/tools-menu-$lang.png"
  xdotool key --clearmodifiers Escape Escape
  sleep 0.5
  # The text editor for the selected slot (Insert in the list).
  xdotool key --clearmodifiers Down Insert
  editor="$(timeout 20 xdotool search --sync --onlyvisible --name "^${editor_title[$lang]}\$" | head -n1)"
  sleep 1
  import -window "$editor" "$guide/text-editor-$lang.png"
  xdotool key --clearmodifiers Escape
  sleep 0.5
  stop
done
ls "$here/palinor-main-window.png" "$guide"/*.png
