#!/usr/bin/env bash
# Runs COMMAND inside a headless sway (a Wayland compositor with no screen and
# no input device) as USER, every window floating as on a stacking desktop, then
# stops sway. sway will not run as root; XDG_RUNTIME_DIR is a fresh folder of
# USER's. In COMMAND, WAYLAND_DISPLAY and SWAYSOCK are set: swaymsg -t get_tree
# shows each window's place, focus and order (floating_nodes bottom to top);
# "swaymsg seat seat0 cursor set X Y" and "... cursor press/release button1"
# click sway's own title bars; scripts/wayland-pointer.py clicks inside the
# program's windows; wtype types (keep one "wtype -s 3600000 &" running so the
# seat keeps a keyboard between keys); grim takes screenshots.
# Usage: wayland-sway.sh USER SCALE COMMAND... (as root; not run by the tests);
# TILED=1 leaves sway's own rule (only windows with a parent or a fixed size float).
set -euo pipefail
user=$1 scale=$2
shift 2
run=$(mktemp -d /tmp/wl-run.XXXXXX)
chown "$user" "$run" && chmod 700 "$run"
echo "output HEADLESS-1 resolution 1920x1080 scale $scale" >"$run/config"
[ "${TILED:-0}" = 1 ] || printf 'for_window [%s=".*"] floating enable\n' app_id title >>"$run/config"
as_user() { runuser -u "$user" -- env XDG_RUNTIME_DIR="$run" "$@"; }
as_user WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 sway -c "$run/config" >"$run/sway.log" 2>&1 &
sway_pid=$!
trap 'kill "$sway_pid" 2>/dev/null; wait "$sway_pid" 2>/dev/null; rm -rf "$run"' EXIT
for _ in $(seq 100); do ls "$run"/sway-ipc.* >/dev/null 2>&1 && ls "$run"/wayland-* >/dev/null 2>&1 && break; sleep 0.1; done
sock=$(ls "$run"/sway-ipc.* 2>/dev/null | head -n 1)
[ -n "$sock" ] || { echo "sway did not start:" >&2; cat "$run/sway.log" >&2; exit 1; }
display=$(basename "$(ls "$run"/wayland-* | grep -v lock | head -n 1)")
as_user WAYLAND_DISPLAY="$display" SWAYSOCK="$sock" "$@"
