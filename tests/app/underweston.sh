#!/usr/bin/env bash
# Runs a test program on the Wayland platform, on a headless weston of its own that ends with
# it. Exits 77 (skipped), saying why, where weston or Qt's Wayland plug-in is missing or weston
# does not start.
# Usage: underweston.sh QT_PLUGIN_FOLDER TEST_PROGRAM [ARGUMENTS...]
set -uo pipefail
plugins=$1
shift

skip() {
    echo "SKIP: $*: the test did not run"
    exit 77
}

command -v weston >/dev/null || skip "weston is not installed"
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
    skip "Qt's Wayland platform plug-in (qt6-wayland) is not installed in $plugins"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=quillory-test
weston_pid=
cleanup() {
    local status=$?
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
    exit "$status"
}
trap cleanup EXIT

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    tail -n 20 "$runtime/weston.log"
    skip "weston did not start"
fi

# Under AddressSanitizer the leak check is left to the tests on the offscreen platform: Qt's
# Wayland plug-in and libwayland leave allocations of their own at exit.
if [ -n "${ASAN_OPTIONS+set}" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
# The test program makes its own runtime folder; the compositor's socket is named by its path.
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$runtime/$socket" "$@"
