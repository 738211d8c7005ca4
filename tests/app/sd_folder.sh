#!/usr/bin/env bash
# pinwright-cli run --sd DIR: the SD card's files are files in DIR.
set -u
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
card="$dir/card"
mkdir "$card"

# A file in DIR is read when the sketch opens it; what the sketch writes is
# in DIR after the run, CR LF as the board's println writes it.
printf '3\n' >"$card/config.txt"
out=$("$cli" run "$here/sd_logger/sd_logger.ino" --steps 2000 --analog A0=512 --sd "$card" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "logged 3" ] || fail "first run: status $status: $out"
[ "$(cat "$card/logs/data.csv")" = $'0,512\r\n1,512\r\n2,512\r' ] || fail "data.csv: $(od -c "$card/logs/data.csv" | head)"

# A second run appends to the file the first one left.
out=$("$cli" run "$here/sd_logger/sd_logger.ino" --steps 2000 --analog A0=7 --sd "$card" 2>&1); status=$?
[ "$status" -eq 0 ] || fail "second run: status $status: $out"
[ "$(wc -l <"$card/logs/data.csv")" -eq 6 ] && tail -n 1 "$card/logs/data.csv" | grep -q '^2,7' \
    || fail "the second run appends: $(cat "$card/logs/data.csv")"

# Without --sd the card starts empty and nothing reaches the disk.
out=$(cd "$dir" && "$cli" run "$here/sd_logger/sd_logger.ino" --steps 2000 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "logged 2" ] || fail "without --sd: status $status: $out"
[ ! -e "$dir/logs" ] || fail "without --sd nothing is written"

# A name leading out of DIR is refused with a message, and nothing is written outside.
out=$("$cli" run "$here/sd_escape/sd_escape.ino" --steps 200 --sd "$card" 2>&1); status=$?
[ "$status" -eq 1 ] && grep -q "Sketch Error - SD file name ../escape.txt leads outside the card" <<<"$out" \
    || fail "a name with ..: status $status: $out"
[ ! -e "$dir/escape.txt" ] || fail "nothing is written outside the folder"

# A folder that does not exist is a usage error.
out=$("$cli" run "$here/sd_logger/sd_logger.ino" --sd "$dir/missing" 2>&1); status=$?
[ "$status" -eq 2 ] || fail "a missing folder: status $status: $out"

[ "$failures" -eq 0 ] && echo "sd_folder: all checks passed"
exit "$failures"
