#!/usr/bin/env bash
# corpus-reference.sh [NAME...]
# Remakes tests/corpus/NAME/expected.out from the compiled reference (the
# sketch built for an Uno and run on simavr), for the named cases or all.
# In a case folder, reference.args (one line) holds the reference's inputs
# (e.g. -i input.txt -A 0=512 -d D2=1; files are named relative to the case
# folder) and reference.seconds the simulated seconds to run (default 3).
# The reference is found at $PINWRIGHT_REFERENCE or beside the repository
# in shared/reference. CI never runs this: the committed outputs carry it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
corpus="$repo/tests/corpus"
reference=${PINWRIGHT_REFERENCE:-$(dirname "$repo")/shared/reference}
[ -f "$reference/run.sh" ] || { echo "corpus-reference.sh: no reference at $reference (set PINWRIGHT_REFERENCE)" >&2; exit 2; }

if [ $# -eq 0 ]; then
    set --
    for dir in "$corpus"/*/; do
        name=$(basename "$dir")
        [ -f "$dir/$name.ino" ] && set -- "$@" "$name"
    done
fi

failures=0
for name in "$@"; do
    name=$(basename "${name%/}")
    dir="$corpus/$name"
    if [ ! -f "$dir/$name.ino" ]; then
        echo "$name: no such case ($dir/$name.ino)" >&2
        failures=$((failures + 1))
        continue
    fi
    seconds=3
    [ -f "$dir/reference.seconds" ] && seconds=$(head -n 1 "$dir/reference.seconds")
    inputs=""
    [ -f "$dir/reference.args" ] && inputs=$(head -n 1 "$dir/reference.args")
    # Input files are named relative to the case folder.
    if (cd "$dir" && REFERENCE_ARGS="$inputs" bash "$reference/run.sh" "$name.ino" 0 "$seconds" \
            | tr -d '\r' > expected.out.new); then
        mv "$dir/expected.out.new" "$dir/expected.out"
        echo "$name: $(wc -l < "$dir/expected.out") lines"
    else
        rm -f "$dir/expected.out.new"
        echo "$name: the reference failed" >&2
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
