#!/usr/bin/env bash
# The built program under a window manager (openbox on Xvfb), as every user
# runs it:
# - the no-sponsor warning stays above the main window after a click on the
#   main window's title bar (openbox's stacking list, bottom to top);
# - a minimise of the main window while the rows of a big report load keeps
#   the load: on restore the report is there and no message stands.
# Usage: desktop-xvfb.sh PROGRAM WRITE_REPORT (the tests' report writer)
set -euo pipefail
program=$1
writer=$2
source "$(dirname "$0")/xvfb-lib.sh"

reports=$(mktemp -d)
wm_pid=
finish() {
  stop_xvfb
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$reports"
}
trap finish EXIT
fail() {
  echo "desktop: $*" >&2
  exit 1
}

"$writer" 3 "$reports/nosponsor.htm" 0 no-sponsor
# 100 rows of 600 kB: about 60 MB, whose rows take about a second to read.
"$writer" 100 "$reports/big.htm" 600000

start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

# The program's other windows on screen that the window manager keeps (not
# the main window, not the file dialog, not a popup list), one id a line.
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
    [ "$w" = "$window" ] && continue
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == Tessimo* ]] && continue
    [ "$(stacking_place "$w")" -ge 0 ] || continue
    echo "$w"
  done
}

# The place of window ID in the window manager's stacking list (0 at the
# bottom); -1 when it is not listed.
stacking_place() {
  local list
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local place=0 id
  for id in $list; do
    [ $((id)) -eq "$1" ] && { echo "$place"; return; }
    place=$((place + 1))
  done
  echo -1
}

# Waits for the first of other_windows, looking TRIES times PAUSE seconds
# apart, and prints it; fails when none came up.
first_other_window() {
  local w
  for _ in $(seq "$1"); do
    w=$(other_windows | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep "$2"
  done
  return 1
}

stop_program() {
  close_window
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# 1. The no-sponsor warning after a click on the main window's title bar.
start_program "$program"
open_report "$reports/nosponsor.htm" 40
warning=$(first_other_window 50 0.1) || fail "no warning came up"
# The title bar: above the window's top-left corner as the X server has it
# (xdotool's own geometry counts the frame twice).
read -r x y < <(xwininfo -id "$window" |
  awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
xdotool mousemove $((x + 200)) $((y - 10)) click 1
sleep 1
main_place=$(stacking_place "$window")
warning_place=$(stacking_place "$warning")
echo "desktop: after a click on the main window's title bar: main window at $main_place, warning at $warning_place (bottom 0)"
[ "$warning_place" -gt "$main_place" ] || fail "the warning went behind the main window"
stop_program

# 2. A minimise of the main window while the rows of a big report load.
start_program "$program"
open_report "$reports/big.htm" 40
first_other_window 1000 0.01 >/dev/null || fail "no progress window came up"
xdotool windowminimize "$window"
[ "$(xdotool getwindowname "$window")" = "$(xdotool getwindowname "$window" | grep -v '^Tessimo:')" ] ||
  fail "the load ended before the minimise: make the report bigger"
echo "desktop: main window minimised while the rows load"
sleep 2
wmctrl -i -a "$window"
title=
for _ in $(seq 600); do
  title=$(xdotool getwindowname "$window")
  [[ "$title" == Tessimo:* ]] && [ -z "$(other_windows)" ] && break
  sleep 0.1
done
[[ "$title" == Tessimo:* ]] || fail "no report after the restore (title \"$title\")"
[ -z "$(other_windows)" ] || fail "a message stands after the restore: $(xdotool getwindowname "$(other_windows | head -n 1)")"
echo "desktop: restored, the report is there: \"${title:0:24}...\""
stop_program
