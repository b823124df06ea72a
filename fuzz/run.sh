#!/usr/bin/env bash
# Fuzzes each target for the given number of seconds (default 60): the naming-table reader,
# starting from the reader tests' fixtures and a few small Debian fonts, and the face design
# reader with the line shaper, starting from small cuts of Debian's variable and OpenType fonts.
# Exits non-zero on any finding.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLORY_FUZZ=ON -DQUILLORY_CORE_ONLY=ON -DQUILLORY_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j2 --target readnametablefuzzer readnametableseeds facedesignfuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
# fontconfig loses a little memory of its own while it parses its configuration, which the face
# design target loads for its rendering settings; only that is not counted as a leak (which needs
# whole stacks of allocations, so that target is given the slow unwinder).
printf 'leak:FcInitLoadConfigAndFonts\n' > "$work/lsan.supp"

# fuzz NAME MAX_LEN [ASAN_OPTIONS]: runs build-fuzz/fuzz/NAME over $work/NAME/corpus.
fuzz() {
    local name="$1" max_len="$2" asan="${3:-}"
    mkdir -p "$work/$name/artifacts"
    ASAN_OPTIONS="detect_leaks=1${asan:+:$asan}" LSAN_OPTIONS="suppressions=$work/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build-fuzz/fuzz/$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name/artifacts/" \
        "$work/$name/corpus" || status=$?
    # Findings are written to the artifact folder; keep them where the build is, for a look.
    if [ -n "$(ls -A "$work/$name/artifacts")" ]; then
        mkdir -p "build-fuzz/findings/$name"
        cp "$work/$name/artifacts/"* "build-fuzz/findings/$name/"
        echo "fuzzing $name found problems; inputs kept in build-fuzz/findings/$name" >&2
        status=1
    fi
}

mkdir -p "$work/readnametablefuzzer/corpus"
build-fuzz/fuzz/readnametableseeds "$work/readnametablefuzzer/corpus"
for font in /usr/share/fonts/truetype/noto/NotoSansLycian-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansOgham-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansHatran-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansPhoenician-Regular.ttf; do
    if [ -f "$font" ]; then cp "$font" "$work/readnametablefuzzer/corpus/"; fi
done
fuzz readnametablefuzzer 16384

# A few glyphs of whole fonts, with every table that varies or shapes them (fonttools' subsetter).
mkdir -p "$work/facedesignfuzzer/corpus"
for font in /usr/share/fonts/truetype/inter-vf/Inter.var.ttf \
            /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf \
            /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
    if [ -f "$font" ]; then
        pyftsubset "$font" --text="Office fish 0123 سلام" --layout-features='*' \
            --output-file="$work/facedesignfuzzer/corpus/$(basename "$font")" || true
    fi
done
fuzz facedesignfuzzer 65536 fast_unwind_on_malloc=0
exit "$status"
