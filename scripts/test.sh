#!/usr/bin/env bash
# Sets up, builds and runs every test: formatting, a normal build with
# warnings as errors, and the suites again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the loading tests and the toolkit's thread tests
# under ThreadSanitizer, and the built program on a real X server (Xvfb), bare
# and under a window manager (openbox).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Parallel build and test jobs: TESSIMO_JOBS, else every core.
jobs=${TESSIMO_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

bash scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSIMO_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIMO_SANITIZE=ON -DTESSIMO_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The loading thread and everything it shares with the GUI thread, and the
# toolkit's threads and GUI lock on their own.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIMO_TSAN=ON -DTESSIMO_WERROR=ON
cmake --build build-tsan -j "$jobs" --target tests_app tests_toolkit
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R 'Loading|ShellThreads'

# The program on a real X server: window, screenshot, close, exit code 0.
bash scripts/smoke-xvfb.sh build/tessimo tests/fixtures/html_lower_100.htm

# The program under a window manager: its windows stay in front of the main
# window, and a minimise during a load keeps the load.
bash scripts/desktop-xvfb.sh build/tessimo build/tests/write_report
