#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program on a sketch
# (the bundled Blink example unless one is named).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
sketch="${1:-examples/Blink/Blink.ino}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Pinwright on a virtual display (xvfb-run). Stop it with Ctrl+C."
    exec xvfb-run -a ./build/src/pinwright "$sketch"
fi
exec ./build/src/pinwright "$sketch"
