#!/usr/bin/env bash
# Fuzzes the naming-table reader for the given number of seconds (default 60), starting from the
# reader tests' fixtures and a few small Debian fonts. Exits non-zero on any finding.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLORY_FUZZ=ON -DQUILLORY_CORE_ONLY=ON -DQUILLORY_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j2 --target readnametablefuzzer readnametableseeds

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/artifacts"
build-fuzz/fuzz/readnametableseeds "$work/corpus"
for font in /usr/share/fonts/truetype/noto/NotoSansLycian-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansOgham-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansHatran-Regular.ttf \
            /usr/share/fonts/truetype/noto/NotoSansPhoenician-Regular.ttf; do
    if [ -f "$font" ]; then cp "$font" "$work/corpus/"; fi
done

# Findings are written to the artifact folder; keep them where the build is, for a look.
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/fuzz/readnametablefuzzer -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
    || status=$?
if [ -n "$(ls -A "$work/artifacts")" ]; then
    mkdir -p build-fuzz/findings
    cp "$work/artifacts/"* build-fuzz/findings/
    echo "fuzzing found problems; inputs kept in build-fuzz/findings" >&2
    status=1
fi
exit "$status"
