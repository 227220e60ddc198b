#!/usr/bin/env bash
# Installs the Debian packages a command needs, when missing.
# Usage: setup.sh run    what building and starting the program needs
#                         (scripts/run.sh)
#        setup.sh test   that, and what the tests, the benchmarks and the
#                         checks on a real X server need (scripts/test.sh)
set -euo pipefail

# Building and running the program.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic)
# The test seam (Qt's private window-system interface), the suites and the
# benchmarks, the print test's inflating, the date tests' time zones, the
# format check, and the program on Xvfb, bare and under openbox.
test_packages=(qt6-base-private-dev libgtest-dev libbenchmark-dev zlib1g-dev tzdata clang-format
  xvfb x11-utils xdotool imagemagick python3 openbox wmctrl)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
