#!/usr/bin/env bash
# A Japanese desktop on Xvfb for checking the program by hand with an input
# method: as the normal user USER (mozc will not run as root), with a
# session bus of its own, openbox, LANG=ja_JP.UTF-8 and mozc through ibus or
# fcitx5 (Qt's input context chosen by QT_IM_MODULE). Runs COMMAND there as
# USER, with DISPLAY set, then ends the desktop. Run it as root; the
# program and its reports must be readable by USER (a copy under /tmp).
# Needs ibus and ibus-mozc, or fcitx5, fcitx5-mozc and fcitx5-frontend-qt6,
# and dbus (not installed by scripts/setup.sh: not run by the tests).
# Mozc starts in direct input: Zenkaku_Hankaku (ibus) or Ctrl+Space (fcitx5)
# switches it to hiragana, e.g. `xdotool key Zenkaku_Hankaku` from COMMAND,
# then romaji, space to convert, Return to commit. Mozc's own server may stay
# after the desktop ends.
# Usage: ime-xvfb.sh USER ibus|fcitx COMMAND [ARG...]
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "ime-xvfb: run as root (it starts the desktop as USER)" >&2; exit 1; }
[ $# -ge 3 ] || { echo "usage: ime-xvfb.sh USER ibus|fcitx COMMAND [ARG...]" >&2; exit 2; }
user=$1 im=$2
shift 2
getent passwd "$user" >/dev/null || { echo "ime-xvfb: no user $user" >&2; exit 1; }
case "$im" in ibus | fcitx) ;; *) echo "ime-xvfb: ibus or fcitx, not $im" >&2; exit 1 ;; esac
here=$(cd "$(dirname "$0")" && pwd)

exec runuser -u "$user" -- env -i HOME="$(getent passwd "$user" | cut -d: -f6)" \
  PATH=/usr/local/bin:/usr/bin:/bin LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 \
  IM="$im" HERE="$here" \
  dbus-run-session -- bash -c '
set -euo pipefail
source "$HERE/xvfb-lib.sh"
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ "$IM" = ibus ] && ibus exit >/dev/null 2>&1 || true
  [ "$IM" = fcitx ] && fcitx5-remote -e >/dev/null 2>&1 || true
  stop_xvfb
}
trap finish EXIT
start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
if [ "$IM" = ibus ]; then
  export QT_IM_MODULE=ibus GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus
  ibus-daemon -drx
  for _ in $(seq 100); do ibus engine mozc-jp >/dev/null 2>&1 && break; sleep 0.2; done
  [ "$(ibus engine 2>/dev/null)" = mozc-jp ] || { echo "ime-xvfb: ibus did not take mozc-jp" >&2; exit 1; }
else
  export QT_IM_MODULE=fcitx GTK_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
  mkdir -p "$HOME/.config/fcitx5"
  cat >"$HOME/.config/fcitx5/profile" <<EOF
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
  fcitx5 -d --disable=wayland >/dev/null 2>&1
  for _ in $(seq 100); do fcitx5-remote >/dev/null 2>&1 && break; sleep 0.2; done
fi
echo "ime-xvfb: $IM on $DISPLAY"
"$@"
' ime-xvfb "$@"
