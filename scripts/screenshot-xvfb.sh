#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the built program under Xvfb, opens
# REPORT through the real file dialog (pointer and keyboard driven by
# xdotool), captures the main window and closes it.
# Usage: screenshot-xvfb.sh PROGRAM REPORT [OUT.png]
set -euo pipefail
program=$1
report=$(realpath "$2")
out=${3:-docs/screenshot.png}
source "$(dirname "$0")/xvfb-lib.sh"

start_xvfb
trap stop_xvfb EXIT
start_program "$program"
open_report "$report" 20 2
sleep 3
import -window "$window" "$out"
close_window
wait "$app_pid"
app_pid=
echo "wrote $out"
