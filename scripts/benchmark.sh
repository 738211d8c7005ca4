#!/usr/bin/env bash
# Builds the Release headless runner and prints steps per second for each
# benchmark sketch. One step is one simulated microsecond, so 1000000 steps
# per second keeps the simulated clock up with real time. The rate is given
# per second of wall time and per second of CPU time (the process's user and
# system time), which stays fair on a machine that other work shares.
#
# Then the CPU-bound sketch runs to its end in Pinwright and, when the
# compiled reference (../shared/reference/run.sh) is installed, compiled for
# an Uno on the cycle-accurate simulator, and the two times are compared.
# Each figure is the fastest of RUNS runs (default 3): on a shared machine
# the least disturbed run is the one that measures the code.
# Usage: scripts/benchmark.sh [STEPS] [RUNS]   (default 300000 steps per sketch)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
steps="${1:-300000}"
runs="${2:-3}"
build="$root/build"
cli="$build/src/pinwright-cli"
reference="${PINWRIGHT_REFERENCE:-$root/../shared/reference/run.sh}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target pinwright-cli -j2 >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Runs a command with its output to files; leaves its CPU seconds (user +
# system, children included) in $cpu and its wall seconds in $wall.
timed() {
    local out="$1" err="$2"
    shift 2
    local TIMEFORMAT='%R %U %S'
    local times
    times="$( { time "$@" >"$out" 2>"$err"; } 2>&1 )" || return 1
    read -r wall user sys <<<"$times"
    cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')"
}

# As timed, but the fastest of $runs runs by CPU time; the output files are the last run's.
fastest() {
    local best_cpu="" best_wall=""
    for ((run = 0; run < runs; run++)); do
        timed "$@" || return 1
        if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
            best_cpu="$cpu"
            best_wall="$wall"
        fi
    done
    cpu="$best_cpu"
    wall="$best_wall"
}

rate() { awk -v n="$1" -v t="$2" 'BEGIN { if (t > 0) printf "%.0f", n / t; else print "-" }'; }

printf '%-18s %10s %9s %9s %14s %14s\n' "sketch" "steps" "wall s" "cpu s" "steps/s wall" "steps/s cpu"
for dir in "$root"/benchmarks/*/; do
    name="$(basename "$dir")"
    fastest "$scratch/out" "$scratch/stats" "$cli" run "$dir/$name.ino" --steps "$steps" --stats || {
        echo "$name: the run reported an error:"; cat "$scratch/stats"; exit 1; }
    done_steps="$(sed -n 's/^steps: //p' "$scratch/stats")"
    printf '%-18s %10s %9s %9s %14s %14s\n' "$name" "$done_steps" "$wall" "$cpu" \
        "$(rate "$done_steps" "$wall")" "$(rate "$done_steps" "$cpu")"
done

# The CPU-bound sketch to its last printed line: its run.args hold the steps that takes.
cpu_sketch="$root/benchmarks/cpu_bound/cpu_bound.ino"
read -r -a cpu_args <"$root/benchmarks/cpu_bound/run.args"
echo
fastest "$scratch/pinwright.out" "$scratch/stats" "$cli" run "$cpu_sketch" "${cpu_args[@]}" || {
    echo "cpu_bound: the run reported an error:"; cat "$scratch/stats"; exit 1; }
pinwright_cpu="$cpu"
printf 'cpu_bound to its end:  Pinwright %s s CPU (%s s wall)\n' "$cpu" "$wall"
if [ ! -f "$reference" ]; then
    echo "The compiled reference is not installed ($reference): no comparison with the compiled sketch."
    exit 0
fi
# The reference stops once the sketch's last byte is sent (println sends CR LF).
bytes="$(awk '{ n += length($0) + 2 } END { print n }' "$scratch/pinwright.out")"
fastest "$scratch/reference.out" "$scratch/reference.err" bash "$reference" "$cpu_sketch" "$bytes" 600 || {
    echo "The reference failed:"; cat "$scratch/reference.err"; exit 1; }
reference_cpu="$cpu"
reference_wall="$wall"
# The same script stopped at once: compiling and starting, to take off.
fastest /dev/null "$scratch/reference.err" bash "$reference" "$cpu_sketch" 1 0.000001 || true
simulation_cpu="$(awk -v a="$reference_cpu" -v b="$cpu" 'BEGIN { d = a - b; printf "%.2f", (d > 0.01 ? d : 0.01) }')"
printf 'cpu_bound compiled for an Uno, simulated cycle by cycle: %s s CPU (%s s wall with compiling)\n' \
    "$simulation_cpu" "$reference_wall"
if tr -d '\r' <"$scratch/reference.out" | cmp -s - "$scratch/pinwright.out"; then
    echo "Both printed the same."
else
    echo "The outputs differ: the comparison is void."
fi
awk -v p="$pinwright_cpu" -v r="$simulation_cpu" 'BEGIN {
    printf "Pinwright takes %.2f times the compiled sketch'"'"'s time (%s)\n", p / r, (p < r ? "faster" : "slower") }'
