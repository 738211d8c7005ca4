#!/usr/bin/env bash
# pinwright-cli run --eeprom: the EEPROM kept in an Intel HEX file between runs.
set -u
cli="$1"; fixtures="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
sketch="$fixtures/../corpus/eeprom_boot_counter/eeprom_boot_counter.ino"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
hex="$dir/board.hex"

# No file yet: the cells start erased, and the file is written after the run.
out=$("$cli" run "$sketch" --steps 200 --eeprom "$hex" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = $'Fresh EEPROM: starting the count\nBoot number 1' ] \
    || fail "first run: status $status: $out"
[ "$(wc -l <"$hex")" -eq 65 ] || fail "an Uno's EEPROM is 64 records and the end record: $(wc -l <"$hex") lines"
head -n 1 "$hex" | grep -qx ':100000005a0100ffffffffffffffffffffffffff..' || fail "first record: $(head -n 1 "$hex")"
[ "$(tail -n 1 "$hex")" = ":00000001FF" ] || fail "the file ends with the end record: $(tail -n 1 "$hex")"
[ "$(ls -A "$dir")" = "board.hex" ] || fail "no temporary file is left: $(ls -A "$dir")"

# The count goes on from the file, also on another board of a larger EEPROM.
out=$("$cli" run "$sketch" --steps 200 --eeprom "$hex" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "Boot number 2" ] || fail "second run: status $status: $out"
out=$("$cli" run "$sketch" --steps 200 --board mega --eeprom "$hex" 2>&1); status=$?
[ "$status" -eq 0 ] && [ "$out" = "Boot number 3" ] || fail "run on the Mega: status $status: $out"
[ "$(wc -l <"$hex")" -eq 257 ] || fail "a Mega's EEPROM is 256 records and the end record: $(wc -l <"$hex") lines"

# A file that does not fit or does not read is a usage error naming its line,
# and the file stays as it was.
cp "$hex" "$dir/before.hex"
out=$("$cli" run "$sketch" --steps 200 --eeprom "$hex" 2>&1); status=$?
[ "$status" -eq 2 ] && grep -q "line 65: the record at address 1024 lies outside the EEPROM's 1024 bytes" <<<"$out" \
    || fail "a Mega's file on the Uno: status $status: $out"
sed -i '3s/e0$/00/' "$hex"
out=$("$cli" run "$sketch" --steps 200 --board mega --eeprom "$hex" 2>&1); status=$?
[ "$status" -eq 2 ] && grep -q "board.hex: line 3: bad checksum 00 (should be e0)" <<<"$out" \
    || fail "a bad checksum: status $status: $out"
sed -i '3s/00$/e0/' "$hex"
cmp -s "$hex" "$dir/before.hex" || fail "a refused file is left as it was"

# A file that cannot be written is a file error after the run.
out=$("$cli" run "$sketch" --steps 200 --eeprom "$dir/missing/board.hex" 2>&1); status=$?
[ "$status" -eq 2 ] && grep -q "cannot write the EEPROM file" <<<"$out" \
    || fail "an unwritable file: status $status: $out"

[ "$failures" -eq 0 ] && echo "eeprom_file: all checks passed"
exit "$failures"
