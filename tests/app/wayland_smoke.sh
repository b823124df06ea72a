#!/usr/bin/env bash
# Starts the program as a Wayland client of the compositor underweston.sh runs it beside, with
# private XDG folders and a font of its own in the user's font folder, and waits until its window
# has been drawn and the font listed. Fails on a crash, a warning from Qt's connections, or no
# listing.
# Usage: underweston.sh QT_PLUGIN_FOLDER bash wayland_smoke.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
[ -n "${WAYLAND_DISPLAY:-}" ] || { echo "no compositor: run this under underweston.sh"; exit 1; }
font=$(fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null)
[ -f "$font" ] || { echo "SKIP: no DejaVu Sans font to install privately"; exit 77; }

work=$(mktemp -d)
program_pid=
cleanup() {
    local status=$?
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/data/fonts" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
# The font under a name no system has, so that finding it proves the program read the fonts.
cp "$font" "$work/data/fonts/quillory-wayland-smoke.ttf"

env -u DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=wayland "$program" >"$work/output" 2>&1 &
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
