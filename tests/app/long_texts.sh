#!/usr/bin/env bash
# pinwright-cli run on very long lines: the work grows with the length of a
# line, not with its square; memory stays a small multiple of it; a line past
# the line-length capacity (131072 characters) is told, not taken apart.
# Each run has a CPU-time and a memory limit: one killed by either fails.
set -u
cli=$(realpath "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# repeat TEXT COUNT: TEXT written COUNT times.
repeat() { head -c "$2" /dev/zero | tr '\0' '\001' | sed "s/\x01/$1/g"; }

# sketch NAME FILE: a sketch whose setup() runs the statement in FILE, then
# prints y.
sketch() {
    mkdir -p "$work/$1"
    { printf 'long y = 0;\nvoid setup() {\n  Serial.begin(9600);\n  '; cat "$2"; printf '\n  Serial.println(y);\n}\nvoid loop() {\n}\n'; } >"$work/$1/$1.ino"
    echo "$work/$1/$1.ino"
}

# limited CPU_SECONDS MEGABYTES COMMAND...: runs the command with its
# output in $work/out and $work/err; leaves its exit status in $status.
# A build with AddressSanitizer reserves terabytes of address space and runs
# several times slower: it gets five times the CPU time and no memory limit
# (the Release build's run checks the memory).
sanitized=0
grep -q __asan_init "$cli" && sanitized=1
limited() {
    local seconds="$1" megabytes="$2"
    shift 2
    if [ "$sanitized" -eq 1 ]; then
        (ulimit -t $((seconds * 5)); "$@" >"$work/out" 2>"$work/err")
    else
        (ulimit -t "$seconds" -v $((megabytes * 1024)); "$@" >"$work/out" 2>"$work/err")
    fi
    status=$?
}

# Chains of signs: each sign is taken off in one pass, not by copying the
# rest of the chain for every sign before it.
while IFS='|' read -r name sign count; do
    { printf 'y = '; repeat "$sign" "$count"; printf '1;'; } >"$work/$name.txt"
    path=$(sketch "$name" "$work/$name.txt")
    limited 10 400 "$cli" run "$path" --steps 20
    [ "$status" -le 1 ] || fail "$name: killed or crashed (status $status) in 10 s CPU and 400 MB"
    [ "$status" -eq 1 ] || grep -qx '1' "$work/out" || fail "$name: neither the value 1 nor an error: $(head -c 200 "$work/out")"
done <<'TABLE'
minus_signs|- |60000
bangs|!|100000
TABLE

# Ten thousand nested blocks on one line end with an error, not a hang.
{ repeat '{' 10000; printf ' y = 5; '; repeat '}' 10000; } >"$work/braces.txt"
path=$(sketch braces "$work/braces.txt")
limited 10 400 "$cli" run "$path" --steps 2000 --errors skip
[ "$status" -eq 1 ] || fail "10000 nested blocks on one line: status $status"

# Past the capacity: one clear message, the line shown by its start, and
# no memory spent on taking it apart.
while IFS='|' read -r name text count where; do
    { printf 'y = '; repeat "$text" "$count"; printf '1;'; } >"$work/$name.txt"
    if [ "$where" = global ]; then
        mkdir -p "$work/$name"
        { printf 'long y = '; repeat "$text" "$count"; printf '1;\nvoid setup() {\n}\nvoid loop() {\n}\n'; } >"$work/$name/$name.ino"
        path="$work/$name/$name.ino"
    else
        path=$(sketch "$name" "$work/$name.txt")
    fi
    limited 10 300 "$cli" run "$path" --steps 20
    [ "$status" -eq 1 ] || fail "$name: status $status"
    grep -qF "Sketch Error - line longer than 131072 characters" "$work/err" \
        || fail "$name: no capacity message: $(head -c 300 "$work/err")"
    [ "$(wc -c <"$work/err")" -lt 1000 ] || fail "$name: the message should not hold the whole line"
done <<'TABLE'
plus_terms_1_5_MB|1 + |375000|setup
tildes_1_MB|~|1000000|setup
global_line|1 + |40000|global
TABLE

# A declaration left open takes in every line after it: each line is scanned
# once, not the whole text gathered so far again for every line added.
while IFS='|' read -r name first repeated message; do
    mkdir -p "$work/$name"
    { printf '%s\n' "$first"; awk -v line="$repeated" 'BEGIN { for (k = 0; k < 40000; ++k) printf line "\n", k }'; } \
        >"$work/$name/$name.ino"
    limited 2 300 "$cli" run "$work/$name/$name.ino" --steps 100
    [ "$status" -eq 1 ] || fail "$name: 40000 lines gathered: status $status"
    grep -qF "$message" "$work/err" || fail "$name: no message: $(head -c 200 "$work/err")"
done <<'TABLE'
struct_left_open|struct A {|int m%d; // {|Sketch Error - missing end bracket for structure: A {
typedef_struct_left_open|typedef struct {|int m%d;|Sketch Error - missing end bracket for structure
typedef_without_semicolon|typedef int T|%d|Sketch Error - Unable to find setup
declarators_without_semicolon|long a = 1, b|+ %d|Sketch Error - Unable to find setup
bracketed_declarators_without_semicolon|long a = 1, b|+ (%d)|Sketch Error - Unable to find setup
TABLE

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$failures"
