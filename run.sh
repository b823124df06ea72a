#!/usr/bin/env bash
# Builds Quillory into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quillory
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Quillory under xvfb-run."
    exec xvfb-run -a -s "-screen 0 1600x1000x24" build/quillory
fi
exec build/quillory
