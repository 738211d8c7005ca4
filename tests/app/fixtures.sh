#!/usr/bin/env bash
# Runs every sketch fixture through "pinwright-cli run" and compares its output.
# A fixture is a folder NAME holding NAME.ino, run.args (the options),
# expected.out, and optionally expected.err and expected.status (default 0).
set -u
cli="$1"; fixtures="$2"
failures=0
for dir in "$fixtures"/*/; do
    name=$(basename "$dir")
    [ -f "$dir/$name.ino" ] || continue
    read -r -a args < "$dir/run.args"
    out=$(mktemp); err=$(mktemp)
    "$cli" run "$dir/$name.ino" "${args[@]}" >"$out" 2>"$err"
    status=$?
    expected_status=0
    [ -f "$dir/expected.status" ] && expected_status=$(cat "$dir/expected.status")
    problem=""
    [ "$status" -eq "$expected_status" ] || problem+="exit status $status, expected $expected_status; "
    diff -u "$dir/expected.out" "$out" >/dev/null || problem+="stdout differs; "
    if [ -f "$dir/expected.err" ]; then
        diff -u "$dir/expected.err" "$err" >/dev/null || problem+="stderr differs; "
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $name: $problem"
        echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
    rm -f "$out" "$err"
done
exit "$failures"
