#!/usr/bin/env bash
# pinwright-cli run --vcd and --pty: the run as a value change dump, and the
# sketch's Serial on a pseudo-terminal.
set -u
cli="$1"; fixtures="$2"; examples="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Blink as a dump: pin 13 rises every two seconds.
"$cli" run "$examples/Blink/Blink.ino" --ms 7000 --vcd "$work/blink.vcd" >/dev/null 2>&1 \
    || fail "--vcd run exit status $?"
grep -q '^\$timescale 1us \$end$' "$work/blink.vcd" || fail "the dump should count microseconds"
grep -q '^\$enddefinitions \$end$' "$work/blink.vcd" || fail "the dump should end its header"
periods=$(awk '
    $1 == "$var" && $5 == "D13" { id = $4 }
    /^#/ { time = substr($1, 2) }
    id != "" && $0 == "1" id { if (last != "") printf "%d\n", time - last; last = time }
' "$work/blink.vcd")
[ "$(wc -l <<<"$periods")" -ge 2 ] || fail "pin 13 should rise at least three times: $periods"
while read -r period; do
    [ "$period" -ge 1999900 ] && [ "$period" -le 2000100 ] || fail "pin 13's period should be 2 s: $period"
done <<<"$periods"

"$cli" run "$examples/Blink/Blink.ino" --ms 10 --vcd "$work/missing/dir/x.vcd" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unwritable dump file should be a usage error"

# SerialEcho on a pseudo-terminal: the path comes first, then bytes pass unchanged both ways.
"$cli" run "$examples/SerialEcho/SerialEcho.ino" --pty --steps 200000000 >"$work/pty.out" 2>"$work/pty.err" &
runner=$!
for _ in $(seq 50); do [ -s "$work/pty.out" ] && break; sleep 0.1; done
path=$(head -n 1 "$work/pty.out")
if [ -c "$path" ]; then
    exec 3<>"$path"
    greeting=$(timeout 5 head -c 17 <&3 | od -An -c -w64 | tr -s ' ')
    [ "$greeting" = ' T y p e s o m e t h i n g : \r \n' ] || fail "the greeting through the pty: $greeting"
    printf 'a\\\n' >&3
    echo_back=$(timeout 5 head -c 8 <&3 | od -An -c -w64 | tr -s ' ')
    [ "$echo_back" = ' [ a ] [ \ ] \r \n' ] || fail "the echo through the pty: $echo_back"
    exec 3<&-
else
    fail "--pty should print the terminal's path first: $(cat "$work/pty.out")"
fi
kill "$runner" 2>/dev/null
wait "$runner" 2>/dev/null

[ "$failures" -eq 0 ] || exit 1
echo "instruments: all passed"
