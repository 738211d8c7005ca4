#!/usr/bin/env bash
# pinwright-cli run: budgets, skipped errors and usage errors.
set -u
cli="$1"; fixtures="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$cli" run "$fixtures/counting/counting.ino" --ms 5 --print passes 2>&1); status=$?
[ "$status" -eq 0 ] || fail "--ms run exit status $status"
[ "$out" = "passes=48" ] || fail "--ms 5 should stop after 5000 simulated microseconds: $out"

out=$("$cli" run "$fixtures/unknown_command/unknown_command.ino" --steps 2000 --errors skip --print x 2>&1); status=$?
[ "$status" -eq 0 ] || fail "--errors skip exit status $status"
[ "$out" = "x=2" ] || fail "--errors skip should run past the error: $out"

out=$("$cli" run "$fixtures/arrays/arrays.ino" --steps 500 --print "grid[1][0]" --print word --print nothing 2>&1)
[ "$out" = $'grid[1][0]=4\nword=hello\nnothing=?' ] || fail "--print of elements, char arrays and unknown names: $out"

for bad in "--steps abc" "--steps" "--errors maybe" "--bogus" ""; do
    # shellcheck disable=SC2086
    "$cli" run $bad >/dev/null 2>&1; status=$?
    [ "$status" -eq 2 ] || fail "usage error '$bad' gave status $status"
done

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$failures"
