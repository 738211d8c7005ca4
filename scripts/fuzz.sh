#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer (clang, address and
# undefined-behaviour sanitizers) for SECONDS each (default 60).
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: fuzz_sketch fuzz_board_file ...
# Inputs that crash or hang a target are left in build-fuzz/artifacts/TARGET;
# copy each into tests/fuzz/regressions/TARGET once fixed, so every build
# replays it (ctest's fuzz.* tests). Exit status 1 when anything was found.
# FUZZ_RUNS=N runs N inputs per target instead of a time limit; FUZZ_FLAGS
# adds libFuzzer flags (e.g. -entropic=0: the entropic schedule's
# bookkeeping takes about a third of each execution on these targets).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPINWRIGHT_FUZZ=ON -DPINWRIGHT_BUILD_GUI=OFF -DPINWRIGHT_BUILD_TESTS=OFF >/dev/null
if [ $# -eq 0 ]; then
    set -- $(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi
cmake --build build-fuzz --parallel "${PINWRIGHT_JOBS:-2}" --target "$@"

found=0
for target in "$@"; do
    corpus="build-fuzz/corpus/$target"
    artifacts="build-fuzz/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    seeds=()
    for folder in "tests/fuzz/seeds/$target" "tests/fuzz/regressions/$target"; do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    while read -r name folder; do
        [ "$name" = "$target" ] && seeds+=("$folder")
    done < <(grep -v '^#' tests/fuzz/seed_folders.txt)
    if [ -n "${FUZZ_RUNS:-}" ]; then limit=(-runs="$FUZZ_RUNS"); else limit=(-max_total_time="$seconds"); fi
    echo "== $target: ${FUZZ_RUNS:-$seconds s}"
    # A hang is an input that takes over 10 s; memory past 2 GB is a fault too.
    if ! "build-fuzz/tests/fuzz/$target" "$corpus" "${seeds[@]}" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$artifacts/" -print_final_stats=1 ${FUZZ_FLAGS:-} >"build-fuzz/$target.log" 2>&1; then
        found=1
        echo "$target found a fault: see build-fuzz/$target.log and $artifacts/"
        grep -E "^(==[0-9]+==ERROR|SUMMARY|ALARM|MS:)" "build-fuzz/$target.log" | head -5 || true
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$target.log" || true
done
exit "$found"
