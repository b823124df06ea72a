#!/usr/bin/env bash
# Starts the program under a headless weston compositor, as a Wayland client, with private XDG
# folders and a font of its own in the user's font folder, and waits until its window has been
# drawn and the font listed. Fails on a crash, a warning from Qt's connections, or no listing.
# Exits 77 (skipped, saying why) when weston or Qt's Wayland plug-in is not installed or the
# compositor cannot start here.
# Usage: wayland_smoke.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir 2>/dev/null || true)
if [ -n "$plugins" ] && ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
    skip "Qt's Wayland platform plug-in (qt6-wayland) is not installed"
fi
font=$(fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null)
[ -f "$font" ] || skip "no DejaVu Sans font to install privately"

work=$(mktemp -d)
weston_pid=
program_pid=
cleanup() {
    local status=$?
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/data/fonts" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
# The font under a name no system has, so that finding it proves the program read the fonts.
cp "$font" "$work/data/fonts/quillory-wayland-smoke.ttf"

socket=quillory-smoke
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
    [ -S "$work/runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$work/runtime/$socket" ]; then
    sed 's/^/weston: /' "$work/weston.log" | tail -5
    skip "weston could not start a headless compositor here"
fi

env -u DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY="$socket" \
    QT_QPA_PLATFORM=wayland "$program" >"$work/output" 2>&1 &
program_pid=$!

# The program keeps the family names it read from font files once its window has been drawn.
names="$work/cache/quillory/family-names"
listed=0
for _ in $(seq 120); do
    if [ -f "$names" ] && grep -qF quillory-wayland-smoke.ttf "$names"; then
        listed=1
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.5
done
sleep 1 # let the tray's first look and the work after the first paint run

failed=0
if [ "$listed" -ne 1 ]; then
    echo "FAIL: the program did not draw its window and list the fonts under Wayland"
    failed=1
fi
if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: the program ended by itself under Wayland"
    failed=1
fi
if grep -E 'QObject::connect|No such signal' "$work/output"; then
    echo "FAIL: the program printed a connection warning"
    failed=1
fi
if [ "$failed" -ne 0 ]; then
    sed 's/^/program: /' "$work/output"
    exit 1
fi
echo "listed $(($(wc -l <"$names") - 1)) font files under Wayland, the private one among them"
exit 0
