#!/usr/bin/env bash
# Starts the built program on a real X server (Xvfb), finds its main window,
# checks its start-up title (the name and the version), takes a screenshot
# that must not be blank, closes the window as a window manager would and
# expects the program to end with exit code 0. With a
# REPORT it then starts the program again, opens the report through the real
# file dialog and closes the main window while the rows load: the program must
# still end with exit code 0.
# Usage: smoke-xvfb.sh PROGRAM [REPORT]
set -euo pipefail
program=$1
report=${2:+$(realpath "$2")}
shot=$(mktemp --suffix=.png)
source "$(dirname "$0")/xvfb-lib.sh"

start_xvfb
trap stop_xvfb EXIT
start_program "$program" || exit 1

title=$(xdotool getwindowname "$window")
echo "smoke: window title \"$title\""
[[ "$title" =~ ^Tessimo\ [0-9] ]] || { echo "smoke: not the start-up title" >&2; exit 1; }

import -window "$window" "$shot"
colours=$(identify -format '%k' "$shot")
echo "smoke: window $window, screenshot $shot with $colours colours"
[ "$colours" -gt 8 ] || { echo "smoke: the screenshot is blank" >&2; exit 1; }

# Closes the main window and expects the program to end with exit code 0.
close_and_expect_zero() {
  close_window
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
start_program "$program" || exit 1
open_report "$report"
close_and_expect_zero "during a load"
