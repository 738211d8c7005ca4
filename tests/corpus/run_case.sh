#!/usr/bin/env bash
# run_case.sh PINWRIGHT_CLI CASE_FOLDER
# Runs one corpus case through "pinwright-cli run" and passes when the run
# ends with status 0 and its standard output equals expected.out byte for byte.
# run.args, when present, is one line of run options (shell quoting allowed,
# e.g. --serial-in '12\n7\n'); without it the options below apply.
set -u
cli="$1"; dir="${2%/}"
name=$(basename "$dir")
default_args=(--ms 10000 --steps 100000)

[ -f "$dir/$name.ino" ] || { echo "no sketch $dir/$name.ino"; exit 2; }
[ -f "$dir/expected.out" ] || { echo "no expected.out in $dir"; exit 2; }
args=("${default_args[@]}")
if [ -f "$dir/run.args" ]; then
    line=$(head -n 1 "$dir/run.args")
    eval "args=($line)" || { echo "run.args cannot be read: $line"; exit 2; }
fi

out=$(mktemp); err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$cli" run "$dir/$name.ino" "${args[@]}" >"$out" 2>"$err"
status=$?

failed=0
if [ "$status" -ne 0 ]; then
    echo "exit status $status (expected 0)"
    failed=1
fi
if [ -s "$err" ]; then
    echo "standard error:"
    cat "$err"
fi
if ! cmp -s "$dir/expected.out" "$out"; then
    echo "output differs from the board's (--- board, +++ pinwright):"
    diff -u --label board --label pinwright "$dir/expected.out" "$out"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "$name: matches the board"
exit "$failed"
