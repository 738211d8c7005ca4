#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program on a sketch
# (the bundled Blink example unless one is named).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
sketch="${1:-examples/Blink/Blink.ino}"
# Qt wants a private runtime folder; a root shell often has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Pinwright on a virtual display (xvfb-run). Stop it with Ctrl+C."
    exec xvfb-run -a ./build/src/pinwright "$sketch"
fi
exec ./build/src/pinwright "$sketch"
