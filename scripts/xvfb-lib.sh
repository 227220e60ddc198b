# Shared steps of the scripts that drive the built program on a real X server
# (Xvfb): source it, then call the functions. Sets DISPLAY, xvfb_pid, app_pid
# and window.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
xvfb_pid=
app_pid=

# Starts Xvfb on a display it picks itself (-displayfd: no race with other
# servers on this machine) and waits until that server answers.
start_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
  local display_number
  display_number=$(tr -dc '0-9' <"$number_file")
  rm -f "$number_file"
  [ -n "$display_number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":${display_number}"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

stop_xvfb() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# Starts PROGRAM and waits for its main window; fails when none appears.
start_program() {
  QT_QPA_PLATFORM=xcb "$1" &
  app_pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Tessimo' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no main window appeared" >&2; return 1; }
  sleep 1
}

# Presses the saved-report open button and answers the file dialog with the
# full path REPORT, typing with DELAY milliseconds between keys once the
# dialog is up and has the keyboard (at most 10 s), and PAUSE seconds more.
open_report() {
  xdotool mousemove --window "$window" 40 20 click 1
  local dialog= w
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$app_pid" --name '^Tessimo: ' 2>/dev/null || true); do
      [ "$w" != "$window" ] && dialog=$w
    done
    [ -n "$dialog" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "no file dialog came up" >&2; return 1; }
  sleep "${3:-0.5}"
  xdotool type --delay "${2:-5}" "$1"
  xdotool key Return
}

# Closes the main window as a window manager would.
close_window() {
  python3 "$here/xclose.py" "$window"
}
