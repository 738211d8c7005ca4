#!/usr/bin/env bash
# Builds the Release headless runner and prints steps per second for each
# benchmark sketch. One step is one simulated microsecond, so 1000000 steps
# per second keeps the simulated clock up with real time.
# Usage: scripts/benchmark.sh [STEPS]   (default 300000 steps per sketch)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
steps="${1:-300000}"
build="$root/build"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target pinwright-cli -j2 >/dev/null

printf '%-18s %12s %10s %14s\n' "sketch" "steps" "wall s" "steps/s"
for dir in "$root"/benchmarks/*/; do
    name="$(basename "$dir")"
    stats="$("$build/src/pinwright-cli" run "$dir/$name.ino" --steps "$steps" --stats 2>&1 >/dev/null)" || {
        echo "$name: the run reported an error:"; echo "$stats"; exit 1; }
    done_steps="$(sed -n 's/^steps: //p' <<<"$stats")"
    wall="$(sed -n 's/^wall: \([0-9.]*\) s/\1/p' <<<"$stats")"
    rate="$(sed -n 's/^steps per second: //p' <<<"$stats")"
    printf '%-18s %12s %10s %14s\n' "$name" "$done_steps" "$wall" "$rate"
done
