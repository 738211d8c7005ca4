#!/usr/bin/env bash
# pinwright-cli run on bad input: never a crash, a hang, or a failure that
# exits 0 without a word.
set -u
cli=$(realpath "$1"); fixtures="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sketch NAME TEXT: writes NAME/NAME.ino under the work folder, prints its path.
sketch() {
    mkdir -p "$work/$1"
    printf '%s' "$2" >"$work/$1/$1.ino"
    echo "$work/$1/$1.ino"
}

# With --errors skip the run goes on, yet every error is told and the exit
# status still says the run failed.
while IFS='|' read -r name message; do
    err=$("$cli" run "$fixtures/$name/$name.ino" --steps 200 --errors skip 2>&1 >/dev/null); status=$?
    [ "$status" -eq 1 ] || fail "--errors skip on $name: exit status $status"
    grep -qF "$message" <<<"$err" || fail "--errors skip on $name should still print '$message': $err"
done <<'TABLE'
unknown_command|Unknown command: frobnicate now
missing_setup|Sketch Error - Unable to find setup
unbalanced_braces|Sketch Error - missing end bracket
TABLE
counting="$fixtures/counting/counting.ino"
"$cli" run "$counting" --steps 200 --errors skip >/dev/null 2>&1; status=$?
[ "$status" -eq 0 ] || fail "--errors skip on a sound sketch: exit status $status"

# Output that cannot be written is an error of its own, told on stderr.
printer=$(sketch printer $'void setup() {\n  Serial.begin(9600);\n}\nvoid loop() {\n  Serial.println("some text");\n}\n')
if [ -w /dev/full ]; then
    err=$("$cli" run "$printer" --steps 2000 2>&1 >/dev/full); status=$?
    [ "$status" -eq 3 ] || fail "stdout on a full disk: exit status $status"
    grep -q "cannot write standard output" <<<"$err" || fail "stdout on a full disk: no message: $err"
    err=$("$cli" run "$printer" --steps 2000 --trace /dev/full 2>&1 >/dev/null); status=$?
    [ "$status" -eq 3 ] || fail "--trace on a full disk: exit status $status"
    grep -q "cannot write the trace file /dev/full" <<<"$err" || fail "--trace on a full disk: no message: $err"
fi

# Printing without end runs in flat memory: a 10 240-character line for
# 60 000 steps would need 600 MB if every line were kept.
# in_400_mb COMMAND...: AddressSanitizer reserves terabytes of address space,
# so a build with it is held by its own resident-memory limit, with room for
# its bookkeeping, instead of ulimit -v.
in_400_mb() {
    if grep -q __asan_init "$cli"; then
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:hard_rss_limit_mb=700" "$@"
    else
        (ulimit -v 400000; "$@")
    fi
}
long=$(sketch long $'String s = "0123456789";\nvoid setup() {\n  Serial.begin(9600);\n  for (int i = 0; i < 10; i++) s += s;\n}\nvoid loop() {\n  Serial.println(s);\n}\n')
lines=$(in_400_mb "$cli" run "$long" --steps 60000 2>&1 | wc -l); status=$?
[ "$status" -eq 0 ] && [ "$lines" -gt 20000 ] || fail "a long line printed without end should run in flat memory: $status, $lines lines"
lines=$(in_400_mb "$cli" run "$long" --steps 60000 --panes 2>&1 | wc -l)
[ "$lines" -gt 20000 ] || fail "--panes of a long line printed without end: $lines lines"

# A newline sent as a char reaches a pipe at once, so a killed run keeps it.
ticks=$(sketch ticks $'void setup() {\n  Serial.begin(9600);\n}\nvoid loop() {\n  Serial.print("tick");\n  char c = 10;\n  Serial.print(c);\n  Serial.write(c);\n}\n')
out=$(timeout -s KILL 3 "$cli" run "$ticks" --steps 1000000000000 2>/dev/null | head -c 20)
[ "$out" = $'tick\n\ntick\n\ntick\n\nti' ] || fail "a char newline should flush the line before the run is killed: '$out'"
# Lines sent in a burst are written together, but none waits for more output:
# the second line goes out while the sketch spins silently.
burst=$(sketch burst $'void setup() {\n  Serial.begin(9600);\n  Serial.println("one");\n  Serial.println("two");\n}\nvoid loop() {\n}\n')
out=$(timeout -s KILL 3 "$cli" run "$burst" --steps 1000000000000 2>/dev/null | head -c 8)
[ "$out" = $'one\ntwo' ] || fail "a line right after another should reach a pipe before the run is killed: '$out'"

# A long --serial-in text costs the same per character as a short one.
echo_sketch=$(sketch echo $'void setup() {\n  Serial.begin(9600);\n}\nvoid loop() {\n  if (Serial.available() > 0) Serial.write(Serial.read());\n}\n')
# CPU seconds, not wall time, so a busy machine does not fail it; a build
# with the sanitizers runs several times slower and gets more.
input=$(head -c 120000 /dev/zero | tr '\0' 'a')
limit=10
grep -q __asan_init "$cli" && limit=50
TIMEFORMAT='%U %S'
cpu=$( { time timeout 120 "$cli" run "$echo_sketch" --steps 400000 --serial-in "$input" >"$work/echo.out" 2>&1; } 2>&1 )
status=$?
seconds=$(echo "$cpu" | awk '{ printf "%d", $1 + $2 }')
out=$(cat "$work/echo.out")
[ "$status" -eq 0 ] && [ "${#out}" -gt 50000 ] && [ "$seconds" -lt "$limit" ] \
    || fail "echoing a 128 KB --serial-in: status $status, ${#out} bytes in $seconds s of CPU"
[ "${out:0:1000}" = "${input:0:1000}" ] || fail "the echo should give the input back"

# Sketch text that cannot run is an error at its line, never a silent run.
while IFS='|' read -r name text message; do
    path=$(sketch "$name" "$(printf '%b' "$text")")
    err=$("$cli" run "$path" --steps 20000 2>&1 >/dev/null); status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status"
    grep -qF "$message" <<<"$err" || fail "$name should say '$message': $err"
done <<'TABLE'
open_string|int x = 0;\nvoid setup() {\n  Serial.begin(9600);\n  Serial.println("hello);\n  x = 1;\n}\nvoid loop() {\n  x = 2;\n}\n|Sketch Error - missing terminating " character
open_char|int x = 0;\nvoid setup() {\n  char c = 'a;\n}\nvoid loop() {\n}\n|Sketch Error - missing terminating ' character
open_bracket|int x = 0;\nvoid setup() {\n}\nvoid loop() {\n  x = (1;\n}\n|Mismatching (=1 )=0 brackets
empty||Sketch Error - Unable to find setup
TABLE

# A board definition file lying in the working folder under a board's name
# changes nothing; from the folder the user names it counts, and its
# problems name the file.
pins=$(sketch pins $'void setup() {\n  pinMode(40, OUTPUT);\n  x = 1;\n}\nvoid loop() {}\nint x = 0;\n')
boards="$work/boards"
mkdir -p "$boards"
printf 'maxPin(53,15,69)\r\nmaxPin(2147483647,1)\r\n' >"$boards/Uno.txt"
out=$(cd "$boards" && "$cli" run "$pins" --steps 50 --print x 2>&1); status=$?
[ "$status" -eq 1 ] && grep -qi "pin" <<<"$out" || fail "a stray Uno.txt in the working folder must not add pins: $status $out"
grep -q "Board file" <<<"$out" && fail "a stray Uno.txt must not be read: $out"
err=$("$cli" run "$pins" --steps 50 --board-folder "$boards" 2>&1 >/dev/null); status=$?
[ "$status" -eq 1 ] || fail "a board file with bad syntax: exit status $status"
grep -qF "Board file $boards/Uno.txt, line 2: maxPin(2147483647,1)" <<<"$err" \
    && grep -qF "Sketch Error - bad syntax for maxPin(2147483647,1)" <<<"$err" \
    || fail "bad syntax in a board file should name the file and line: $err"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$failures"
