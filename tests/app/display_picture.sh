#!/usr/bin/env bash
# pinwright-cli run --display: the drawing surface or the LCD saved as a PNG.
set -u
cli="$1"; fixtures="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The PNG signature, then the IHDR chunk: width and height as 32-bit numbers.
header() { od -An -tx1 -N24 "$1" | tr -d ' \n'; }
size_of() { printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$1" "$2"; }

out=$("$cli" run "$fixtures/tft_shapes/tft_shapes.ino" --steps 300 --display "$dir/tft.png" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "160 x 128" ] || fail "TFT run: status $status: $out"
[ "$(header "$dir/tft.png")" = "$(size_of 160 128)" ] || fail "TFT picture header: $(header "$dir/tft.png")"

# On the LCD shield a 16 x 2 display at pitch 3 is 288 x 63 pixels.
out=$("$cli" run "$fixtures/lcd_text/lcd_text.ino" --steps 200 --board lcd --display "$dir/lcd.png" 2>&1); status=$?
[ "$status" -eq 0 ] || fail "LCD run: status $status: $out"
[ "$(header "$dir/lcd.png")" = "$(size_of 288 63)" ] || fail "LCD picture header: $(header "$dir/lcd.png")"

# A sketch with no display, on a board without one: nothing to save.
out=$("$cli" run "$fixtures/counting/counting.ino" --steps 50 --display "$dir/none.png" 2>&1); status=$?
[ "$status" -eq 3 ] && grep -q "the sketch has no display to save" <<<"$out" || fail "no display: status $status: $out"
[ ! -e "$dir/none.png" ] || fail "no picture is written when there is no display"

# A picture that cannot be written.
out=$("$cli" run "$fixtures/tft_shapes/tft_shapes.ino" --steps 300 --display "$dir/missing/x.png" 2>&1); status=$?
[ "$status" -eq 3 ] && grep -q "cannot write the picture" <<<"$out" || fail "unwritable picture: status $status: $out"
exit "$failures"
