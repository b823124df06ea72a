#!/usr/bin/env bash
# Runs the program's installed list at several farm sizes (2000 and 10000 families by default)
# and prints its figures beside the enumeration floor, `fc-list : family file` on the same
# farm, as ratios of medians taken in one run. The floor and the list run in turn, so that the
# load of the machine falls on both alike. See bench/README.md.
set -euo pipefail

usage() {
    cat <<EOF
usage: $0 [--runs N] [--sizes "N1 N2 ..."] [--build DIR] [--program PATH] [--first-paint-only]
          [--no-preview] [--preview-steps N]
  --runs N       runs of each program at each size (default 3; a full run at 10000 families
                 scrolls through every row twice and takes minutes)
  --sizes LIST   farm sizes in families (default "2000 10000"); each farm goes to
                 \${TMPDIR:-/tmp}/quillory-font-farm-N and is made when missing
  --build DIR    build folder (default build/ in the source tree)
  --program PATH the list benchmark to run (default DIR/bench/bench_quillory_list), for
                 instance a copy built from another revision
  --first-paint-only  stop each run after the first paint (only the first figures)
  --no-preview   leave out the Browser preview steps (DIR/bench/preview_bench, run when built)
  --preview-steps N  files previewed in each run of preview_bench (default 20)
EOF
}

root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/bench/font_farm.sh"
runs=3
sizes="2000 10000"
build="$root/build"
quillory=""
listArgs=()
preview=1
previewSteps=20
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --program) quillory="$2"; shift 2 ;;
    --first-paint-only) listArgs+=(--first-paint-only); shift ;;
    --no-preview) preview=0; shift ;;
    --preview-steps) previewSteps="$2"; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done

quillory="${quillory:-$build/bench/bench_quillory_list}"
previewBench="$build/bench/preview_bench"
[ -x "$previewBench" ] || preview=0
if [ ! -x "$quillory" ]; then
    echo "$quillory is missing; build it with:" >&2
    echo "  cmake -S . -B build -DQUILLORY_BENCH=ON && cmake --build build -j2 --target bench_quillory_list" >&2
    exit 1
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

if ! command -v fc-list >/dev/null 2>&1; then
    echo "fc-list is missing; install Debian's fontconfig" >&2
    exit 1
fi

for n in $sizes; do
    farm="${TMPDIR:-/tmp}/quillory-font-farm-$n"
    ensureFarm "$farm" "$n" || exit 1
    # The program keeps the family names it read in its cache folder: a first start reads every
    # font file, later ones only changed files. One first start with an empty cache, then the
    # runs proper on the cache it left.
    export XDG_CACHE_HOME="$out/cache-$n"
    echo "size $n, first start (empty cache)" >&2
    if ! FONTCONFIG_FILE="$farm/fonts.conf" "$quillory" --first-paint-only >"$out/first.$n" 2>"$out/err"; then
        echo "bench_quillory_list failed at $n families, first start:" >&2
        cat "$out/first.$n" "$out/err" >&2
        exit 1
    fi
    for ((i = 1; i <= runs; i++)); do
        echo "size $n, run $i/$runs" >&2
        start=$(date +%s%N)
        FONTCONFIG_FILE="$farm/fonts.conf" fc-list : family file >/dev/null
        end=$(date +%s%N)
        us=$(((end - start) / 1000))
        echo "floor_ms ${us}e-3" >"$out/floor.$n.$i"
        if ! FONTCONFIG_FILE="$farm/fonts.conf" "$quillory" "${listArgs[@]}" >"$out/quillory.$n.$i" 2>"$out/err"; then
            echo "bench_quillory_list failed at $n families, run $i:" >&2
            cat "$out/quillory.$n.$i" "$out/err" >&2
            exit 1
        fi
        if [ "$preview" = 1 ] &&
            ! FONTCONFIG_FILE="$farm/fonts.conf" "$previewBench" --steps "$previewSteps" >"$out/preview.$n.$i" 2>"$out/err"; then
            echo "preview_bench failed at $n families, run $i:" >&2
            cat "$out/preview.$n.$i" "$out/err" >&2
            exit 1
        fi
    done
done

echo "# $runs runs at each size of $quillory ${listArgs[*]}, platform offscreen, load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$out" "$runs" "$preview" $sizes <<'EOF'
import statistics
import sys

folder, runs, preview = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
sizes = [int(s) for s in sys.argv[4:]]

def values(name, n):
    found = {}
    for i in range(1, runs + 1):
        with open(f"{folder}/{name}.{n}.{i}") as f:
            for line in f:
                key, _, value = line.strip().partition(" ")
                if key.startswith("#"):
                    continue
                try:
                    found.setdefault(key, []).append(float(value))
                except ValueError:
                    pass
    return found

def figures(name, n):
    return {k: statistics.median(v) for k, v in values(name, n).items()}

floor = {n: figures("floor", n)["floor_ms"] for n in sizes}

def first_start(n):
    with open(f"{folder}/first.{n}") as f:
        for line in f:
            key, _, value = line.strip().partition(" ")
            if key == "first_paint_ms":
                return float(value)
    return None
list_ = {n: figures("quillory", n) for n in sizes}
best = {n: min(values("quillory", n)["first_paint_ms"]) for n in sizes}
if preview:
    for n in sizes:
        list_[n].update(figures("preview", n))
names = [
    ("first_paint_ms", "first paint (ms, from process start)"),
    ("first_paint_best_ms", "first paint, best run (ms)"),
    ("first_paint_work_done_ms", "window answers after it (ms)"),
    ("font_index_done_ms", "font folder index complete (ms)"),
    ("page_down_cold_ms", "page never shown (ms)"),
    ("page_warm_ms", "page shown again (ms)"),
    ("rss_after_full_scroll_1_mb", "resident after a full scroll (MB)"),
    ("rss_after_full_scroll_2_mb", "resident after a second one (MB)"),
    ("refresh_tick_us", "refresh tick, nothing changed (us)"),
    ("prefix_search_last_us", "quick search, last family (us)"),
    ("prefix_search_none_us", "quick search, no match (us)"),
    ("preview_first_step_ms", "Browser preview, first step (ms)"),
    ("preview_step_median_ms", "Browser preview step, median (ms)"),
    ("preview_step_min_ms", "Browser preview step, best (ms)"),
    ("preview_step_max_ms", "Browser preview step, worst (ms)"),
    ("refresh_after_step_median_ms", "refresh after a preview step (ms)"),
    ("back_to_list_ms", "installed list after the previews (ms)"),
]
for n in sizes:
    list_[n]["first_paint_best_ms"] = best[n]
print(f"{'figure':<40}" + "".join(f"{n:>12}" for n in sizes))
print(f"{'floor: fc-list : family file (ms)':<40}" + "".join(f"{floor[n]:>12.1f}" for n in sizes))
for key, label in names:
    if not any(key in list_[n] for n in sizes):
        continue
    cells = "".join(
        f"{list_[n][key]:>12.2f}" if key in list_[n] else f"{'-':>12}" for n in sizes
    )
    print(f"{label:<40}{cells}")
print(f"{'first start, empty name cache (ms)':<40}" + "".join(
    f"{first_start(n):>12.2f}" if first_start(n) is not None else f"{'-':>12}" for n in sizes))
print(
    f"{'first paint / floor':<40}"
    + "".join(f"{list_[n]['first_paint_ms'] / floor[n]:>12.2f}" for n in sizes)
)
if len(sizes) >= 2:
    lo, hi = sizes[0], sizes[-1]
    per = lambda key: (list_[hi][key] - list_[lo][key]) / ((hi - lo) / 1000)
    print(f"first paint growth per 1000 families: {per('first_paint_ms'):.1f} ms "
          f"(floor: {(floor[hi] - floor[lo]) / ((hi - lo) / 1000):.1f} ms)")
    if all("page_down_cold_ms" in list_[n] for n in (lo, hi)):
        print(f"cold page at {hi} / at {lo}: "
              f"{list_[hi]['page_down_cold_ms'] / list_[lo]['page_down_cold_ms']:.2f}")
EOF
