#!/usr/bin/env bash
# Builds the Debian package in a build folder, runs lintian on it, checks its file list and its
# dependencies, unpacks it and starts the unpacked program offscreen with private XDG folders
# and a font of its own, until the program has listed that font.
# Usage: desktop/check-package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
app=org.quillory.Quillory

cmake --build "$build" -j"$(nproc)" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/quillory_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
[ -s "$deb" ] || { echo "no package: $deb"; exit 1; }
echo "package: $(basename "$deb")"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

echo "-- lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

echo "-- file list"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(/usr/bin/quillory /usr/share/man/man1/quillory.1.gz
          /usr/share/doc/quillory/copyright /usr/share/doc/quillory/changelog.gz
          "/usr/share/applications/$app.desktop" "/usr/share/metainfo/$app.metainfo.xml"
          "/usr/share/icons/hicolor/scalable/apps/$app.svg"
          /usr/share/quillory/help/index.html)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$listing" || fail "not in the package: $file"
done
# Nothing from the build beyond the install rules: no tests, no benchmarks, nothing outside /usr.
while read -r file; do
    case "$file" in
    /usr/ | /usr/bin/ | /usr/bin/quillory | /usr/share/*) ;;
    *) fail "unexpected in the package: $file" ;;
    esac
done <<<"$listing"

echo "-- dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libfontconfig1 libharfbuzz0b libfreetype6 libicu libqt6svg6 \
              hicolor-icon-theme; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for wanted in qt6-wayland qt6-translations-l10n; do
    grep -q "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted"
done

echo "-- the unpacked program lists fonts"
work=$(mktemp -d)
pid=
cleanup() {
    # The check's own status stands: the program ended here is expected to end by a signal.
    local status=$?
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/quillory" | grep -q ", stripped" || fail "the program is not stripped"
mkdir -p "$work/home" "$work/data/fonts" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
# A font no system has, so that finding its name proves the program read the font list.
family="Quillory Package Check"
/usr/bin/python3 - "$work/data/fonts/quillory-package-check.ttf" "$family" <<'PY'
import sys
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
path, family = sys.argv[1], sys.argv[2]
def box():
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0)); pen.lineTo((100, 700)); pen.lineTo((500, 700)); pen.lineTo((500, 0))
    pen.closePath()
    return pen.glyph()
letters = [chr(c) for c in range(0x41, 0x5b)] + [chr(c) for c in range(0x61, 0x7b)]
names = [".notdef", "space"] + ["g%04x" % ord(c) for c in letters]
fb = FontBuilder(1000, isTTF=True)
fb.setupGlyphOrder(names)
cmap = {0x20: "space"}
cmap.update({ord(c): "g%04x" % ord(c) for c in letters})
fb.setupCharacterMap(cmap)
empty = TTGlyphPen(None).glyph()
fb.setupGlyf({n: (empty if n == "space" else box()) for n in names})
fb.setupHorizontalMetrics({n: (600, 100) for n in names})
fb.setupHorizontalHeader(ascent=800, descent=-200)
fb.setupNameTable({"familyName": family, "styleName": "Regular"})
fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
fb.setupPost()
fb.save(path)
PY
HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$work/root/usr/bin/quillory" >"$work/output" 2>&1 &
pid=$!
# The program keeps the family names it read from font files once its window has been drawn.
names="$work/cache/quillory/family-names"
listed=0
for _ in $(seq 120); do
    if [ -f "$names" ] && grep -qF "$family" "$names"; then
        listed=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
if [ "$listed" -eq 1 ]; then
    echo "listed $(($(wc -l <"$names") - 1)) font files, the private one among them"
else
    fail "the unpacked program did not list the private font"
    cat "$work/output"
fi
# An installed program keeps its state in the XDG folders, never beside the executable.
[ -s "$work/data/quillory/TestText.txt" ] || fail "no sample texts in the XDG data folder"
[ "$(ls "$work/root/usr/bin")" = quillory ] || fail "the program wrote beside its executable"
kill -0 "$pid" 2>/dev/null || fail "the unpacked program ended by itself"

[ "$failed" -eq 0 ] && echo "package checked"
exit "$failed"
