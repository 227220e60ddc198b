#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh run
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSIMO_TESTS=OFF -DTESSIMO_BENCH=OFF
cmake --build build-release -j "$(nproc)" --target tessimo
exec ./build-release/tessimo
