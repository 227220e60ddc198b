#!/usr/bin/env bash
# Runs the README's test command (bash scripts/test.sh) from a clean clone of
# this repository's committed HEAD inside a minimal chroot of a Debian release,
# as a new user would: nothing is installed by hand but git.
#
# Usage (as root): scripts/debian-chroot.sh RELEASE      e.g. trixie, sid, bookworm
#
# The chroot is made with debootstrap --variant=minbase from the machine's own
# Debian archive on the first run and reused afterwards (the clone and the builds
# in it are made anew on every run). Environment:
#   TESSIMO_CHROOT_DIR     where the chroots live (default: chroots/ beside the
#                          repository); the chroot is DIR/RELEASE, the log DIR/RELEASE.log
#   TESSIMO_CHROOT_MIRROR  the archive (default: the first Debian archive named in
#                          /etc/apt/sources.list*, else http://deb.debian.org/debian)
#   TESSIMO_CHROOT_FRESH=1 removes the chroot and makes it again first
#   TESSIMO_CHROOT_TIMEOUT bound on the test run (default 4h, a timeout(1) duration)
#   TESSIMO_JOBS           passed through to scripts/test.sh when set
#
# Everything is mounted in a mount namespace of its own, so no mount outlives the
# run, whatever ends it; the mounts are also taken down on every exit. A chroot is
# removed only while nothing is mounted under it, and never across a file system.
set -euo pipefail

release=${1:-}
[[ "$release" =~ ^[a-z][a-z0-9-]*$ ]] || { echo "usage: $0 RELEASE (e.g. trixie, sid)" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mount)" >&2; exit 2; }

repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${TESSIMO_CHROOT_DIR:-$(dirname "$repo")/chroots}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root=$dir/$release
log=$dir/$release.log

# Everything below runs in a private mount namespace: its mounts are invisible
# outside and vanish with it.
if [ -z "${TESSIMO_CHROOT_NAMESPACE:-}" ]; then
  exec unshare --mount --propagation private env TESSIMO_CHROOT_NAMESPACE=1 bash "$0" "$@"
fi

# One run per chroot at a time.
exec 9>"$dir/$release.lock"
flock -n 9 || { echo "$0: another run holds $dir/$release.lock" >&2; exit 2; }

mirror=${TESSIMO_CHROOT_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -nE 's/^(URIs:|deb)[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]*\/debian)\/?([[:space:]].*)?$/\3/p' |
    head -n 1 || true)
  mirror=${mirror:-http://deb.debian.org/debian}
fi

mounts=()  # what this run mounted, in order
child=     # the process group of the run inside the chroot

mounted_under() {
  awk -v r="$1" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/mounts
}

cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$child" ] && kill -0 -- "-$child" 2>/dev/null; then
    kill -TERM -- "-$child" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 -- "-$child" 2>/dev/null || break; sleep 0.2; done
    kill -KILL -- "-$child" 2>/dev/null || true
  fi
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
  done
  # debootstrap's own mounts, should it have been stopped halfway
  local m
  for m in $(mounted_under "$root" | sort -r); do umount -l "$m" || true; done
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

bind() {  # bind SOURCE TARGET-INSIDE-THE-CHROOT [mount options]
  local target=$root$2
  mkdir -p "$target"
  mount --bind "$1" "$target"
  mounts+=("$target")
  [ -z "${3:-}" ] || mount -o "remount,bind,$3" "$target"
}

remove_chroot() {
  local held
  held=$(awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/1/mounts /proc/mounts | sort -u)
  if [ -n "$held" ]; then
    echo "$0: not removing $root: mounted under it: $held" >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
}

if [ "${TESSIMO_CHROOT_FRESH:-0}" = 1 ] && [ -e "$root" ]; then
  echo "== removing $root"
  remove_chroot
fi
if [ -e "$root" ] && [ ! -e "$root/.tessimo-chroot" ]; then
  echo "== $root is an unfinished chroot: making it again"
  remove_chroot
fi
if [ ! -e "$root" ]; then
  echo "== debootstrap --variant=minbase $release from $mirror into $root"
  debootstrap --variant=minbase --include=git "$release" "$root" "$mirror"
  # The archive may serve a dated snapshot whose Release file is past its
  # Valid-Until date.
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/80tessimo-valid-until"
  # No service starts inside the chroot.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  touch "$root/.tessimo-chroot"
fi

mkdir -p "$root/proc" "$root/sys"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount -t sysfs -o ro sysfs "$root/sys" && mounts+=("$root/sys")
bind /dev /dev
bind /dev/pts /dev/pts
bind /dev/shm /dev/shm
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# A clean clone of the committed HEAD, nothing of the work tree.
commit=$(git -C "$repo" rev-parse --short HEAD)
rm -rf --one-file-system "$root/root/tessimo" "$root/root/tessimo.bundle"
git -C "$repo" bundle create "$root/root/tessimo.bundle" HEAD 2>/dev/null
chroot "$root" git -c advice.detachedHead=false clone -q /root/tessimo.bundle /root/tessimo
rm -f "$root/root/tessimo.bundle"

env_vars=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  LANG=C.UTF-8 TERM="${TERM:-dumb}")
[ -z "${TESSIMO_JOBS:-}" ] || env_vars+=(TESSIMO_JOBS="$TESSIMO_JOBS")

echo "== bash scripts/test.sh in $root at $commit (log: $log)"
# bash -x marks each step of test.sh in the log, for the summary.
setsid timeout --kill-after=30s "${TESSIMO_CHROOT_TIMEOUT:-4h}" \
  chroot "$root" /usr/bin/env -i "${env_vars[@]}" \
  bash -c 'cd /root/tessimo && exec bash -x scripts/test.sh' >"$log" 2>&1 &
child=$!
tail -n +1 -f --pid="$child" "$log" &
status=0
wait "$child" || status=$?
child=
wait || true

# The summary: the steps of test.sh are the lines "+ cmake ... -B DIR",
# "+ ctest --test-dir DIR ..." and "+ bash scripts/smoke-xvfb.sh ...".
echo
echo "== Debian $release ($root), tessimo $commit${TESSIMO_JOBS:+, TESSIMO_JOBS=$TESSIMO_JOBS}"
awk -v status="$status" '
  function label(d) {
    return d == "build" ? "normal" : d == "build-asan" ? "ASan/UBSan" : d == "build-tsan" ? "TSan" : d
  }
  /^\+ bash scripts\/check-format\.sh/ { step = "format"; format_run = 1; next }
  /^\+ (.* )?cmake -S / { for (i = 1; i <= NF; i++) if ($i == "-B") d = $(i + 1)
                     step = "build"; dirs[d] = 1; if (!(d in order)) { order[d] = ++n; names[n] = d }; next }
  /^\+ (.* )?cmake --build / { step = "compile"; next }
  /^\+ (.* )?ctest / { for (i = 1; i <= NF; i++) if ($i == "--test-dir") d = $(i + 1)
                 step = "test"; ran[d] = 1; next }
  /^\+ (.* )?bash scripts\/smoke-xvfb\.sh/ { step = "smoke"; smoke_run = 1; next }
  /^\+ / { step = "" ; next }
  step == "format" && /clang-format-violations/ { diffs++; split($0, p, ":"); files[p[1]] = 1 }
  step == "format" && /^error:/ { format_other++ }
  /^CMake Error/ { cmake_error[d] = 1 }
  step == "compile" && /^FAILED: / { compile_failed[d]++ }
  step == "test" && /tests passed, [0-9]+ tests? failed out of/ {
    total = $NF; failed = $4; result[d] = (total - failed) "/" total " passed, " failed " failed" }
  step == "test" && /^[[:space:]]+[0-9]+ - / {
    sub(/^[[:space:]]+[0-9]+ - /, ""); sub(/ \(Failed\)$/, ""); if (++nfail[d] <= 6) failures[d] = failures[d] (failures[d] ? ", " : "") $0 }
  step == "smoke" && /^smoke: / { smoke_lines = smoke_lines "    " $0 "\n" }
  !/^\+/ && tolower($0) ~ /format/ && (tolower($0) ~ /skip/ || tolower($0) ~ /not checked/) { format_note = $0 }
  END {
    nf = 0; for (f in files) nf++
    if (diffs) printf "  %-12s %d differences in %d files\n", "format", diffs, nf
    else if (format_note != "") printf "  %-12s %s\n", "format", format_note
    else if (!format_run) printf "  %-12s not run\n", "format"
    else if (format_other) printf "  %-12s %d include-rule errors\n", "format", format_other
    else printf "  %-12s clean\n", "format"
    split("build build-asan build-tsan", std, " ")
    for (i = 1; i <= 3; i++) if (!(std[i] in order)) { order[std[i]] = ++n; names[n] = std[i] }
    for (i = 1; i <= n; i++) {
      d = names[i]
      if (d in result) {
        line = result[d]
        if (nfail[d]) line = line ": " failures[d] (nfail[d] > 6 ? ", ..." : "")
      } else if (cmake_error[d]) line = "CMake error, not built"
      else if (compile_failed[d]) line = "did not build: " compile_failed[d] " build steps failed"
      else if (d in ran) line = "no test result"
      else if (d in dirs) line = "configured, not tested"
      else line = "not run"
      printf "  %-12s %s\n", label(d), line
    }
    if (!smoke_run) printf "  %-12s not run\n", "smoke"
    else printf "  %-12s %s\n%s", "smoke", status == 0 ? "passed" : "failed", smoke_lines
  }' "$log" | awk '{ if (length($0) > 400) $0 = substr($0, 1, 400) "..."; print }'
note=
[ "$status" -ne 124 ] || note=" (timed out after ${TESSIMO_CHROOT_TIMEOUT:-4h})"
echo "  exit status of bash scripts/test.sh: $status$note"
exit "$status"
