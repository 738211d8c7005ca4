#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there; any report fails the run.
#   scripts/test-sanitized.sh [--no-gui]   --no-gui: the core and the runner only
# clang builds it: with the sanitizers it compiles about three times faster
# than g++, which keeps CI's run short.
set -euo pipefail
cd "$(dirname "$0")/.."
gui=ON
if [ "${1:-}" = "--no-gui" ]; then gui=OFF; fi
bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPINWRIGHT_SANITIZE=ON -DPINWRIGHT_BUILD_GUI="$gui"
cmake --build build-asan --parallel "${PINWRIGHT_JOBS:-2}"
cd build-asan
# Leaks are reported too; undefined behaviour stops the program instead of printing and going on.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --output-on-failure --timeout 600 -j "${PINWRIGHT_JOBS:-2}"
