#!/usr/bin/env bash
# Sets up, builds and runs every test: formatting, a normal build with
# warnings as errors, and the suites again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the loading tests and the toolkit's thread tests
# under ThreadSanitizer, and the built program on a real X server (Xvfb), bare
# and under a window manager (openbox).
#
# Each step's outcome is written to build/test-results.tsv as it comes, one
# line "STEP<TAB>OUTCOME<TAB>DETAIL" each time a step starts and ends; the
# last line of a step stands. OUTCOME is started, passed or failed; a step
# with no line did not run. The steps, in order: setup, format, then
# configure, compile and tests of each build (normal, asan, tsan), smoke and
# desktop. DETAIL: for format, what the check found; for tests, how many of
# the tests passed and the names of those that failed; else the exit status of
# a failed step. scripts/debian-chroot.sh makes its summary of it.
set -euo pipefail
cd "$(dirname "$0")/.."

results=build/test-results.tsv
mkdir -p build
: >"$results"

note() {  # note STEP OUTCOME [DETAIL]
  printf '%s\t%s\t%s\n' "$1" "$2" "${3:-}" >>"$results"
}

# Runs COMMAND as STEP and notes its outcome; a failed step ends the script
# with its exit status.
step() {  # step STEP COMMAND...
  local name=$1 status=0
  shift
  note "$name" started
  "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    note "$name" failed "exit status $status"
    exit "$status"
  fi
  note "$name" passed
}

# The format check, noting what it found: its findings are written to stderr.
format_check() {
  local found status=0
  found=$(mktemp)
  note format started
  { bash scripts/check-format.sh 2>&1 >&3 3>&- | tee "$found" >&2 3>&-; } 3>&1 || status=$?
  local differences files errors detail=
  differences=$(grep -c 'clang-format-violations' "$found" || true)
  files=$(grep 'clang-format-violations' "$found" | cut -d: -f1 | sort -u | wc -l || true)
  errors=$(grep -c '^error:' "$found" || true)
  [ "$differences" -eq 0 ] || detail="clang-format differences: $differences in $files files"
  [ "$errors" -eq 0 ] || detail="${detail:+$detail, }include or layer errors: $errors"
  grep -q 'not checked' "$found" && detail="${detail:+$detail, }formatting not checked: no clang-format 14"
  rm -f "$found"
  if [ "$status" -ne 0 ]; then
    note format failed "${detail:-exit status $status}"
    exit "$status"
  fi
  note format passed "$detail"
}

# "P/T passed, F failed[, S not run]: the failed tests' names" from ctest's
# JUnit report FILE (read tag by tag: the layout of its lines varies).
test_counts() {  # test_counts FILE
  awk -v RS='>' '
    function attr(name,   v) {
      if (!match($0, "[ \t\n]" name "=\"[^\"]*\"")) return ""
      v = substr($0, RSTART, RLENGTH)
      sub(/^[^"]*"/, "", v)
      sub(/"$/, "", v)
      return v
    }
    /<testsuite[ \t\n]/ { total = attr("tests"); failed = attr("failures"); skipped = attr("skipped") }
    /<testcase[ \t\n]/ && attr("status") == "fail" { names = names (names == "" ? "" : ", ") attr("name") }
    END {
      printf "%d/%d passed, %d failed", total - failed - skipped, total, failed
      if (skipped > 0) printf ", %d not run", skipped
      if (names != "") printf ": %s", names
      print ""
    }' "$1"
}

# Runs the tests of build DIR (with ctest OPTIONS) as STEP and notes how many
# passed and which failed, as ctest's JUnit report of the run has them.
run_tests() {  # run_tests STEP DIR [OPTIONS...]
  local name=$1 dir=$2 status=0
  shift 2
  note "$name" started
  rm -f "$dir/test-results.xml"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit test-results.xml "$@" || status=$?
  local detail="exit status $status"
  [ ! -f "$dir/test-results.xml" ] || detail=$(test_counts "$dir/test-results.xml")
  if [ "$status" -ne 0 ]; then
    note "$name" failed "$detail"
    exit "$status"
  fi
  note "$name" passed "$detail"
}

step setup bash scripts/setup.sh test

# Parallel build and test jobs: TESSIMO_JOBS, else every core.
jobs=${TESSIMO_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

format_check

step normal-configure cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSIMO_WERROR=ON
step normal-compile cmake --build build -j "$jobs"
run_tests normal-tests build

step asan-configure cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIMO_SANITIZE=ON -DTESSIMO_WERROR=ON
step asan-compile cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests asan-tests build-asan

# The loading thread and everything it shares with the GUI thread, and the
# toolkit's threads and GUI lock on their own.
step tsan-configure cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIMO_TSAN=ON -DTESSIMO_WERROR=ON
step tsan-compile cmake --build build-tsan -j "$jobs" --target tests_app tests_toolkit
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp" \
  run_tests tsan-tests build-tsan -R 'Loading|ShellThreads'

# The program on a real X server: window, screenshot, close, exit code 0.
step smoke bash scripts/smoke-xvfb.sh build/tessimo tests/fixtures/html_lower_100.htm

# The program under a window manager: its windows stay in front of the main
# window, and a minimise during a load keeps the load.
step desktop bash scripts/desktop-xvfb.sh build/tessimo build/tests/write_report
