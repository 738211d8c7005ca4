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
[ "$status" -eq 1 ] || fail "--errors skip exit status $status"
grep -qx "x=2" <<<"$out" || fail "--errors skip should run past the error: $out"

out=$("$cli" run "$fixtures/arrays/arrays.ino" --steps 500 --print "grid[1][0]" --print word --print nothing 2>&1)
[ "$out" = $'grid[1][0]=4\nword=hello\nnothing=?' ] || fail "--print of elements, char arrays and unknown names: $out"

inputs="$fixtures/inputs/inputs.ino"
out=$("$cli" run "$inputs" --steps 20 --print level --print buttons 2>&1)
[ "$out" = $'level=0\nbuttons=10' ] || fail "without options the pull-up reads HIGH and A0 reads 0: $out"

out=$("$cli" run "$inputs" --steps 20 --analog A0=5000 --print level 2>&1); status=$?
[ "$status" -eq 0 ] && grep -q "^level=1023$" <<<"$out" && grep -q "outside 0..1023" <<<"$out" \
    || fail "an analog value above the range is taken as the maximum, with a warning: $out"

"$cli" run "$inputs" --steps 5 --analog A9=1 >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "A9 on the Uno should be a usage error, got $status"
out=$("$cli" run "$inputs" --steps 5 --board mega --analog A9=1 2>&1); status=$?
[ "$status" -eq 0 ] || fail "A9 on the Mega should be accepted: $status $out"

trace=$(mktemp -d)/run.trace
out=$("$cli" run "$inputs" --steps 30 --trace "$trace" --stats 2>&1 >/dev/null); status=$?
[ "$status" -eq 0 ] || fail "--trace/--stats run exit status $status"
grep -q "^steps: 30$" <<<"$out" || fail "--stats should report the steps: $out"
grep -q "^steps per second: " <<<"$out" || fail "--stats should report the rate: $out"
[ "$(grep -c 'us,' "$trace")" -ge 20 ] || fail "--trace should hold one record per step: $(head -3 "$trace")"

# Serial's bytes as the board sends them: CR LF as LF, a tab as byte 9; --raw keeps CR.
formats="$fixtures/print_formats/print_formats.ino"
plain=$("$cli" run "$formats" --steps 40 | od -An -c | tr -s ' \n' ' ')
raw=$("$cli" run "$formats" --steps 40 --raw | od -An -c | tr -s ' \n' ' ')
grep -q 'a \\t b \\n' <<<"$plain" || fail "a tab should be sent as byte 9 and CR LF written as LF: $plain"
grep -q '\\r' <<<"$plain" && fail "without --raw no CR should be written: $plain"
grep -q '4 2 \\r \\n 2 \. 5 0 \\r \\n' <<<"$raw" || fail "--raw should keep CR LF: $raw"
# Without --serial-in Serial's input box is empty: read gives -1.
echo=$(mktemp -d)/echo
mkdir -p "$echo"
printf 'void setup() {\n  Serial.begin(9600);\n  Serial.println(Serial.available());\n  Serial.println(Serial.read());\n}\nvoid loop() {}\n' >"$echo/echo.ino"
out=$("$cli" run "$echo/echo.ino" --steps 20 2>&1)
[ "$out" = $'0\n-1' ] || fail "without --serial-in nothing waits: $out"
out=$("$cli" run "$echo/echo.ino" --steps 20 --serial-in 'A' 2>&1)
[ "$out" = $'1\n65' ] || fail "--serial-in fills the input: $out"

# Options take "--opt value" and "--opt=value", before or after the sketch.
out=$("$cli" run --steps=500 --print=word --print "grid[1][0]" "$fixtures/arrays/arrays.ino" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = $'word=hello\ngrid[1][0]=4' ] || fail "--opt=value and options first: $status $out"
out=$("$cli" run --help); status=$?
[ "$status" -eq 0 ] && grep -q -- "--serial-in" <<<"$out" || fail "run --help should list run's options: $status"
out=$("$cli" run "$inputs" --ms -5 2>&1); status=$?
[ "$status" -eq 2 ] && grep -q -- "--ms" <<<"$out" || fail "a negative --ms should name the option: $status $out"

for bad in "--board abacus" "--analog A16=1" "--analog 0" "--pin 70=1" "--pin 3=2" "--trace"; do
    # shellcheck disable=SC2086
    "$cli" run "$inputs" $bad >/dev/null 2>&1; status=$?
    [ "$status" -eq 2 ] || fail "usage error '$bad' gave status $status"
done

for bad in "--steps abc" "--steps" "--errors maybe" "--bogus" ""; do
    # shellcheck disable=SC2086
    "$cli" run $bad >/dev/null 2>&1; status=$?
    [ "$status" -eq 2 ] || fail "usage error '$bad' gave status $status"
done

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$failures"
