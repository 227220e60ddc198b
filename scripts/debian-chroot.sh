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

# One line per step of test.sh from its results file RESULTS (the builds'
# configure, compile and tests in one line each).
summarise_results() {  # summarise_results RESULTS
  awk -F '\t' '
    { outcome[$1] = $2; detail[$1] = $3 }
    function alone(step, clean) {
      if (!(step in outcome)) return "not run"
      if (outcome[step] == "started") return "did not finish"
      if (outcome[step] == "failed") return "failed" (detail[step] == "" ? "" : ": " detail[step])
      return detail[step] == "" ? clean : detail[step]
    }
    function build(b,   t, c, k) {
      t = b "-tests"; c = b "-compile"; k = b "-configure"
      if (t in outcome) {
        if (outcome[t] == "started") return "tests did not finish"
        if (detail[t] ~ /passed/) return detail[t]
        return "tests " outcome[t] (detail[t] == "" ? "" : " (" detail[t] ")")
      }
      if (c in outcome) {
        if (outcome[c] == "started") return "build did not finish"
        if (outcome[c] == "failed") return "did not build (" detail[c] ")"
        return "built, not tested"
      }
      if (k in outcome) {
        if (outcome[k] == "started") return "configure did not finish"
        if (outcome[k] == "failed") return "CMake error, not built"
        return "configured, not built"
      }
      return "not run"
    }
    END {
      if (("setup" in outcome) && outcome["setup"] != "passed") printf "  %-12s %s\n", "setup", alone("setup", "passed")
      printf "  %-12s %s\n", "format", alone("format", "clean")
      printf "  %-12s %s\n", "normal", build("normal")
      printf "  %-12s %s\n", "ASan/UBSan", build("asan")
      printf "  %-12s %s\n", "TSan", build("tsan")
      printf "  %-12s %s\n", "smoke", alone("smoke", "passed")
      printf "  %-12s %s\n", "desktop", alone("desktop", "passed")
    }' "$1"
}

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
setsid timeout --kill-after=30s "${TESSIMO_CHROOT_TIMEOUT:-4h}" \
  chroot "$root" /usr/bin/env -i "${env_vars[@]}" \
  bash -c 'cd /root/tessimo && exec bash scripts/test.sh' >"$log" 2>&1 &
child=$!
tail -n +1 -f --pid="$child" "$log" &
status=0
wait "$child" || status=$?
child=
wait || true

# The summary, from the outcome of each step that test.sh wrote (see there).
echo
echo "== Debian $release ($root), tessimo $commit${TESSIMO_JOBS:+, TESSIMO_JOBS=$TESSIMO_JOBS}"
results=$root/root/tessimo/build/test-results.tsv
if [ -f "$results" ]; then
  summarise_results "$results" | awk '{ if (length($0) > 400) $0 = substr($0, 1, 400) "..."; print }'
else
  echo "  no results: scripts/test.sh did not begin (see $log)"
fi
note=
[ "$status" -ne 124 ] || note=" (timed out after ${TESSIMO_CHROOT_TIMEOUT:-4h})"
echo "  exit status of bash scripts/test.sh: $status$note"
exit "$status"
