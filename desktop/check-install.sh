#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo, installs the built program into a
# temporary prefix and checks that everything a desktop needs is there.
# Usage: desktop/check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app=org.quillory.Quillory

desktop-file-validate "desktop/$app.desktop"
appstreamcli validate --no-net "desktop/$app.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(bin/quillory "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$app.svg" share/man/man1/quillory.1.gz
          share/doc/quillory/copyright)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png")
done
[ -d help ] && expected+=(share/quillory/help/index.html)
missing=0
for file in "${expected[@]}"; do
    if [ ! -s "$prefix/$file" ]; then
        echo "missing after install: $file"
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "install holds all ${#expected[@]} files"
exit "$missing"
