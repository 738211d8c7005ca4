#!/usr/bin/env bash
# The bundled example sketches give the output a user expects, with the
# runner's input options; Serial output is flushed line by line.
set -u
cli="$1"; examples="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$cli" run "$examples/Button/Button.ino" --ms 100 --pin 2=0 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = $'Press the button on pin 2\nPressed 1 times' ] \
    || fail "Button pressed: $status $out"
out=$("$cli" run "$examples/Button/Button.ino" --ms 100 2>&1)
[ "$out" = "Press the button on pin 2" ] || fail "Button released: $out"

out=$("$cli" run "$examples/AnalogVolts/AnalogVolts.ino" --analog A0=512 --ms 1200 2>&1)
[ "$out" = $'A0 = 512 -> 2.50 V\nA0 = 512 -> 2.50 V\nA0 = 512 -> 2.50 V' ] || fail "AnalogVolts: $out"
out=$("$cli" run "$examples/AnalogVolts/AnalogVolts.ino" --analog A0=1023 --ms 10 2>&1)
[ "$out" = "A0 = 1023 -> 5.00 V" ] || fail "AnalogVolts at full scale: $out"

out=$("$cli" run "$examples/AsciiTable/AsciiTable.ino" --steps 200000 2>&1)
[ "$(wc -l <<<"$out")" -eq 95 ] || fail "AsciiTable should print a title and 94 rows: $(wc -l <<<"$out")"
grep -qx 'A, dec: 65, hex: 41, oct: 101, bin: 1000001' <<<"$out" || fail "AsciiTable row of A: $(sed -n 34p <<<"$out")"

out=$("$cli" run "$examples/SerialEcho/SerialEcho.ino" --serial-in 'hi\nyo\n' --ms 20 2>&1)
[ "$out" = $'Type something:\n[h][i]\n[y][o]' ] || fail "SerialEcho: $out"

out=$("$cli" run "$examples/Blink/Blink.ino" --ms 2500 --stats 2>&1); status=$?
simulated=$(sed -n 's/^simulated: \([0-9]*\) us/\1/p' <<<"$out")
[ "$status" -eq 0 ] && [ "${simulated:-0}" -ge 2500000 ] && [ "$simulated" -lt 3500000 ] \
    || fail "Blink runs until its simulated time is used up: $out"

# A line printed before an endless silent loop reaches the file at once.
log=$(mktemp)
"$cli" run "$examples/AsciiTable/AsciiTable.ino" --steps 100000000 >"$log" 2>&1 &
runner=$!
for _ in $(seq 50); do
    [ "$(wc -l <"$log")" -ge 95 ] && break
    sleep 0.2
done
kill -9 "$runner" 2>/dev/null; wait "$runner" 2>/dev/null
[ "$(wc -l <"$log")" -eq 95 ] || fail "lines should be flushed as they complete: $(wc -l <"$log") lines"
rm -f "$log"

# The README's CI example: the Thermostat's unit tests pass, from any folder.
out=$(cd / && "$cli" test "$examples/Thermostat/thermostat_tests.txt" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "7 passed, 0 failed" ] || fail "Thermostat unit tests: $status $out"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$failures"
