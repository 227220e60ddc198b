#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the built program under Xvfb, opens
# REPORT through the real file dialog (pointer and keyboard driven by
# xdotool), captures the main window and closes it.
# Usage: screenshot-xvfb.sh PROGRAM REPORT [OUT.png]
set -euo pipefail
program=$1
report=$(realpath "$2")
out=${3:-docs/screenshot.png}
here=$(cd "$(dirname "$0")" && pwd)

export DISPLAY=":$((500 + RANDOM % 400))"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tessimo' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no main window" >&2; exit 1; }
sleep 1
xdotool mousemove --window "$window" 40 20 click 1  # "htmを開く"
sleep 2
xdotool type --delay 20 "$report"
xdotool key Return
sleep 3
import -window "$window" "$out"
python3 "$here/xclose.py" "$window"
wait "$app_pid"
echo "wrote $out"
