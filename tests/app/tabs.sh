#!/usr/bin/env bash
# pinwright-cli tabs: a sketch with the files beside it, a missing and a binary sketch.
set -u
cli="$1"; examples="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$cli" tabs "$examples/Blink/Blink.ino" 2>&1); status=$?
[ "$status" -eq 0 ] || fail "Blink exit status $status: $out"
grep -qx "== Tab 1: Blink.ino" <<<"$out" || fail "no tab 1 caption in: $out"
grep -qx "== Tab 2: blink_timing.h" <<<"$out" || fail "no tab 2 for the header in: $out"
grep -q "digitalWrite" <<<"$out" || fail "sketch lines missing"

work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir "$work/Other"
# Without an #include of its own, a sketch outside its own folder gets no tab files.
grep -v '#include' "$examples/Blink/Blink.ino" >"$work/Other/Blink.ino"
cp "$examples/Blink/blink_timing.h" "$work/Other/"
out=$("$cli" tabs "$work/Other/Blink.ino" 2>&1)
grep -q "== Tab 2" <<<"$out" && fail "a sketch outside its own folder got tabs: $out"

"$cli" tabs "$work/missing.ino" >/dev/null 2>"$work/err"; status=$?
[ "$status" -eq 2 ] || fail "missing sketch exit status $status"
grep -q "no such sketch" "$work/err" || fail "missing sketch message: $(cat "$work/err")"

printf 'GIF89a\0\0\1' >"$work/image.ino"
"$cli" tabs "$work/image.ino" >/dev/null 2>"$work/err"; status=$?
[ "$status" -eq 2 ] || fail "binary sketch exit status $status"
grep -q "Unable to Load file: " "$work/err" || fail "binary sketch message: $(cat "$work/err")"

"$cli" --help | grep -q "Usage: pinwright-cli" || fail "help text"
"$cli" bogus >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown command status"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$failures"
