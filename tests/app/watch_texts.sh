#!/usr/bin/env bash
# pinwright-cli run: waiting for a text on Serial (--expect-text, --fail-text)
# and the fixed clock of the Time library (--time).
set -u
cli="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/status" "$dir/clock"
cat >"$dir/status/status.ino" <<'SKETCH'
int n = 0;
void setup() {
  Serial.begin(9600);
}
void loop() {
  n++;
  Serial.print("pass ");
  Serial.println(n);
  if (n == 3) Serial.println("ALARM");
  delay(100);
}
SKETCH
sketch="$dir/status/status.ino"

out=$("$cli" run "$sketch" --ms 10000 --expect-text "pass 2" --print n 2>"$dir/err"); status=$?
[ "$status" -eq 0 ] || fail "--expect-text found should exit 0, got $status"
[ "$out" = $'pass 1\npass 2\nn=2' ] || fail "--expect-text should stop as soon as the text is out: $out"
grep -q "the expected text appeared: pass 2" "$dir/err" || fail "the message should name the text: $(cat "$dir/err")"

out=$("$cli" run "$sketch" --ms 250 --expect-text "pass 9" 2>"$dir/err"); status=$?
[ "$status" -eq 1 ] || fail "--expect-text missing should exit 1, got $status"
grep -q "the run ended without the expected text: pass 9" "$dir/err" || fail "missing text message: $(cat "$dir/err")"

out=$("$cli" run "$sketch" --ms 10000 --fail-text ALARM --print n 2>"$dir/err"); status=$?
[ "$status" -eq 1 ] || fail "--fail-text seen should exit 1, got $status"
[ "$(tail -n 2 <<<"$out")" = $'ALARM\nn=3' ] || fail "--fail-text should stop at the text: $out"
grep -q "the failure text appeared: ALARM" "$dir/err" || fail "failure message: $(cat "$dir/err")"

# A text split over two lines matches across the line end (CR LF sent, LF seen).
out=$("$cli" run "$sketch" --ms 10000 --expect-text $'1\npass' --fail-text "pass 5" 2>/dev/null); status=$?
[ "$status" -eq 0 ] || fail "a text over a line end should match, got $status: $out"
"$cli" run "$sketch" --ms 10000 --fail-text "pass 5" --expect-text "pass 7" >/dev/null 2>&1; status=$?
[ "$status" -eq 1 ] || fail "the failure text first should fail the run, got $status"

for bad in "--expect-text" "--time x" "--time -5" "--fail-text"; do
    # shellcheck disable=SC2086
    "$cli" run "$sketch" $bad >/dev/null 2>&1; status=$?
    [ "$status" -eq 2 ] || fail "usage error '$bad' gave status $status"
done
"$cli" run "$sketch" --expect-text "" >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "an empty --expect-text should be a usage error, got $status"

cat >"$dir/clock/clock.ino" <<'SKETCH'
#include <TimeLib.h>
void setup() {
  Serial.begin(9600);
}
void loop() {
  Serial.print(now());
  Serial.print(' ');
  Serial.println(millis());
  delay(700);
}
SKETCH
first=$("$cli" run "$dir/clock/clock.ino" --ms 3000 2>&1)
second=$("$cli" run "$dir/clock/clock.ino" --ms 3000 2>&1)
[ "$first" = "$second" ] || fail "two runs should print the same times: $first / $second"
[ "$(head -n 1 <<<"$first" | cut -d' ' -f1)" = 946684800 ] || fail "the clock starts at 2000-01-01: $first"
[ "$(tail -n 1 <<<"$first" | cut -d' ' -f1)" = 946684802 ] || fail "the clock runs with simulated time: $first"
out=$("$cli" run "$dir/clock/clock.ino" --ms 10 --time 1700000000 2>&1)
[ "$(cut -d' ' -f1 <<<"$out")" = 1700000000 ] || fail "--time sets the start: $out"

exit "$failures"
