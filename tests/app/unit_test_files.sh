#!/usr/bin/env bash
# pinwright-cli test: counts, failing rows, exit codes and the JUnit report;
# pinwright-cli run --stimulus.
set -u
cli="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Counter"
cat >"$work/Counter/Counter.ino" <<'EOF'
int count = 0;
void setup() {
  Serial.begin(9600);
  Serial.println("<ready & waiting>");
  count = 5;
}
void loop() {
  count++;
}
EOF
cat >"$work/pass.txt" <<'EOF'
Tests(Int, Float, String, Result)
test(!Counter/Counter.ino, NA, NA, NA)
test(+++count, 5, NA, NA)
test(@Serial, 0, NA, <ready & waiting>)
EOF
cat >"$work/mixed.txt" <<'EOF'
Tests(Int, Float, String, Result)
test(!Counter/Counter.ino, NA, NA, NA)
test(+++count, 5, NA, NA)
test(count, 6, NA, NA)
test(@Serial, 0, NA, "quoted" <tag>)
test(count, NA, x1, NA)
EOF

out=$("$cli" test "$work/pass.txt" 2>&1); status=$?
[ "$status" -eq 0 ] || fail "all passing: exit $status: $out"
[ "$out" = "3 passed, 0 failed" ] || fail "all passing prints only the counts: $out"

out=$("$cli" test "$work/mixed.txt" --junit "$work/report.xml" 2>&1); status=$?
[ "$status" -eq 1 ] || fail "failing rows: exit $status: $out"
[ "$(tail -n 1 <<<"$out")" = "2 passed, 3 failed" ] || fail "the last line holds the counts: $out"
grep -qxF "$work/mixed.txt:4: test 3 count: FAIL on Int=5" <<<"$out" || fail "a failing row names file, line and result: $out"
grep -qxF "$work/mixed.txt:5: test 4 @Serial: FAIL on String=(<ready & waiting>)" <<<"$out" || fail "output row: $out"
grep -qxF "$work/mixed.txt:6: test 5 count: ERROR TestOne: Bad Float Val convert x1" <<<"$out" || fail "error row: $out"
[ "$(wc -l <<<"$out")" -eq 4 ] || fail "one line per failing row and the counts: $out"

# The report parses and holds the same counts; the texts come back unescaped.
xmllint --noout "$work/report.xml" || fail "the JUnit report is not well-formed: $(cat "$work/report.xml")"
xp() { xmllint --xpath "$1" "$work/report.xml" 2>/dev/null; }
[ "$(xp 'string(/testsuites/@tests)')" = 5 ] || fail "report tests: $(cat "$work/report.xml")"
[ "$(xp 'string(/testsuites/@failures)')" = 2 ] || fail "report failures"
[ "$(xp 'string(/testsuites/@errors)')" = 1 ] || fail "report errors"
[ "$(xp 'count(//testcase)')" = 5 ] || fail "one testcase per row"
[ "$(xp 'string(//testcase[4]/failure/@message)')" = 'FAIL on String=(<ready & waiting>)' ] \
    || fail "failure message: $(xp 'string(//testcase[4]/failure/@message)')"
[ "$(xp 'string(//testcase[4]/@name)')" = '4: @Serial' ] || fail "testcase name: $(xp 'string(//testcase[4]/@name)')"
[ "$(xp 'string(//testcase[5]/error/@message)')" = 'TestOne: Bad Float Val convert x1' ] || fail "error message"
[ "$(xp 'string(//testcase[3]/@line)')" = 4 ] || fail "testcase line"

# Two files: the counts add up, each file in a simulator of its own.
out=$("$cli" test "$work/pass.txt" "$work/mixed.txt" 2>&1); status=$?
[ "$status" -eq 1 ] && [ "$(tail -n 1 <<<"$out")" = "5 passed, 3 failed" ] || fail "two files: $status $out"

# Usage and file errors: exit 2.
"$cli" test >/dev/null 2>&1; [ $? -eq 2 ] || fail "no file should be a usage error"
"$cli" test "$work/none.txt" >/dev/null 2>&1; [ $? -eq 2 ] || fail "a missing file should be a file error"
"$cli" test "$work/pass.txt" --bogus >/dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown option should be a usage error"
printf 'Tests(Int, Float, String)\ntest()\n' >"$work/corrupt.txt"
out=$("$cli" test "$work/corrupt.txt" 2>&1); status=$?
[ "$status" -eq 2 ] && grep -q "test file corrupted on line 1" <<<"$out" || fail "a corrupt file: $status $out"

# --sketch loads the sketch before the rows.
printf 'Tests(Int, Float, String)\ntest(++++count, 5, NA, NA)\n' >"$work/sketch_option.txt"
out=$("$cli" test "$work/sketch_option.txt" --sketch "$work/Counter/Counter.ino" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "1 passed, 0 failed" ] || fail "--sketch: $status $out"

# Past ten failures the rest is skipped and counted so.
{ echo "Tests(Int, Float, String)"; for k in $(seq 12); do echo "test(1 + 1, 3, NA, NA)"; done; } >"$work/many.txt"
out=$("$cli" test "$work/many.txt" --junit "$work/many.xml" 2>&1)
[ "$(tail -n 1 <<<"$out")" = "0 passed, 10 failed, 2 skipped" ] || fail "ten failures end the run: $out"
[ "$(xmllint --xpath 'count(//testcase/skipped)' "$work/many.xml")" = 2 ] || fail "skipped rows in the report"

# A stimulus file drives the sketch over simulated time.
mkdir -p "$work/Watch"
cat >"$work/Watch/Watch.ino" <<'EOF'
int seen = 0;
void setup() {
  Serial.begin(9600);
  pinMode(7, INPUT);
}
void loop() {
  if (seen == 0 && digitalRead(7) == HIGH) {
    seen = 1;
    Serial.println(millis());
  }
}
EOF
printf '5000,digitalWrite(7, HIGH);\n' >"$work/raise.txt"
out=$("$cli" run "$work/Watch/Watch.ino" --ms 20 --stimulus "$work/raise.txt" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "5" ] || fail "--stimulus should raise pin 7 at 5 ms: $status $out"
"$cli" run "$work/Watch/Watch.ino" --ms 20 --stimulus "$work/none.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing stimulus file should be a file error"

# A stimulus raising pin 2 at 5000 us enters the sketch's interrupt routine then.
mkdir -p "$work/Raise"
cat >"$work/Raise/Raise.ino" <<'EOF'
// Stimulus(raise_pin2.txt)
volatile int hits = 0;
volatile unsigned long at = 0;
void record() {
  hits++;
  at = millis();
}
void setup() {
  Serial.begin(9600);
  pinMode(2, INPUT);
  attachInterrupt(digitalPinToInterrupt(2), record, RISING);
}
void loop() {
  if (hits > 0) {
    Serial.print("routine ran at ");
    Serial.print(at);
    Serial.println(" ms");
    hits = 0;
  }
}
EOF
printf '5000,digitalWrite(2, HIGH);\n' >"$work/Raise/raise_pin2.txt"
out=$("$cli" run "$work/Raise/Raise.ino" --ms 20 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "routine ran at 5 ms" ] || fail "a stimulus should enter the routine at 5 ms: $status $out"

exit "$failures"
