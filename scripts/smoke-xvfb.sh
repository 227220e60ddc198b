#!/usr/bin/env bash
# Starts the built program on a real X server (Xvfb), finds its main window,
# takes a screenshot that must not be blank, closes the window as a window
# manager would and expects the program to end with exit code 0. With a
# REPORT it then starts the program again, opens the report through the real
# file dialog and closes the main window while the rows load: the program must
# still end with exit code 0.
# Usage: smoke-xvfb.sh PROGRAM [REPORT]
set -euo pipefail
program=$1
report=${2:+$(realpath "$2")}
shot=$(mktemp --suffix=.png)
here=$(cd "$(dirname "$0")" && pwd)

display_number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
export DISPLAY=":${display_number}"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tessimo' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "smoke: no main window appeared" >&2; exit 1; }
sleep 1

import -window "$window" "$shot"
colours=$(identify -format '%k' "$shot")
echo "smoke: window $window, screenshot $shot with $colours colours"
[ "$colours" -gt 8 ] || { echo "smoke: the screenshot is blank" >&2; exit 1; }

# Closes the main window and expects the program to end with exit code 0.
close_and_expect_zero() {
  python3 "$here/xclose.py" "$window"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "smoke: the program did not end after its window was closed ($1)" >&2
    exit 1
  fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || { echo "smoke: exit code $status ($1)" >&2; exit 1; }
  echo "smoke: closed with exit code 0 ($1)"
}
close_and_expect_zero "idle"

[ -n "$report" ] || exit 0
QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tessimo' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "smoke: no main window appeared (second start)" >&2; exit 1; }
sleep 1
xdotool mousemove --window "$window" 40 20 click 1  # the saved-report open button
sleep 1.5
xdotool type --delay 5 "$report"
xdotool key Return
close_and_expect_zero "during a load"
