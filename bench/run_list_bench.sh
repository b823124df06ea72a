#!/usr/bin/env bash
# Runs the installed-list benchmarks over a font farm and prints the median of each figure.
# When build/bench/bench_quillory_list exists, it runs in turn with the bare list and the
# ratio quillory/bare is printed for each figure. See bench/README.md.
set -euo pipefail

usage() {
    cat <<EOF
usage: $0 [--runs N] [--fonts N] [--farm DIR] [--build DIR] [--xvfb] [--no-uniform]
  --runs N       runs of each program (default 5)
  --fonts N      families in the farm (default 2000)
  --farm DIR     farm folder, made when missing (default \${TMPDIR:-/tmp}/quillory-font-farm-N)
  --build DIR    build folder (default build/ in the source tree)
  --xvfb         run on an X server (xvfb-run) rather than the offscreen platform
  --no-uniform   pass --no-uniform to the bare list (rows measured one by one)
EOF
}

root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/bench/font_farm.sh"
runs=5
fonts=2000
farm=""
build="$root/build"
xvfb=0
inXvfb=0
bareArgs=()
args=("$@")
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --fonts) fonts="$2"; shift 2 ;;
    --farm) farm="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --xvfb) xvfb=1; shift ;;
    --in-xvfb) inXvfb=1; shift ;; # set by this script when it restarts itself under xvfb-run
    --no-uniform) bareArgs+=(--no-uniform); shift ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done
farm="${farm:-${TMPDIR:-/tmp}/quillory-font-farm-$fonts}"

bare="$build/bench/bench_bare_list"
quillory="$build/bench/bench_quillory_list"
if [ ! -x "$bare" ]; then
    echo "$bare is missing; build it with:" >&2
    echo "  cmake -S . -B build -DBUILD_TESTING=OFF -DQUILLORY_BENCH=ON && cmake --build build -j2 --target bench_bare_list" >&2
    exit 1
fi

if [ "$xvfb" = 1 ] && [ "$inXvfb" = 0 ]; then
    # One X server for all the runs, so that its start-up is in none of them.
    exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "${args[@]}" --in-xvfb
fi

ensureFarm "$farm" "$fonts" || exit 1

export FONTCONFIG_FILE="$farm/fonts.conf"
if [ "$inXvfb" = 1 ]; then
    export QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi

programs=(bare)
[ -x "$quillory" ] && programs+=(quillory)

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for ((i = 1; i <= runs; i++)); do
    for name in "${programs[@]}"; do
        if [ "$name" = bare ]; then
            command=("$bare" "${bareArgs[@]}")
        else
            command=("$quillory")
        fi
        echo "run $i/$runs: $name" >&2
        if ! "${command[@]}" >"$out/$name.$i" 2>"$out/$name.$i.err"; then
            echo "$name failed on run $i:" >&2
            cat "$out/$name.$i" "$out/$name.$i.err" >&2
            exit 1
        fi
    done
done

echo "# $runs runs each, platform $QT_QPA_PLATFORM, $fonts families in $farm${bareArgs[*]:+, bare list ${bareArgs[*]}}"
python3 - "$out" "$runs" "${programs[@]}" <<'EOF'
import statistics
import sys

folder, runs, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
figures = {p: {} for p in programs}  # program -> figure -> values
notes = {}
for p in programs:
    for i in range(1, runs + 1):
        with open(f"{folder}/{p}.{i}") as f:
            for line in f:
                line = line.strip()
                if line.startswith("#"):
                    notes.setdefault(p, line)
                    continue
                name, _, value = line.partition(" ")
                try:
                    figures[p].setdefault(name, []).append(float(value))
                except ValueError:
                    pass

for p in programs:
    if p in notes:
        print(f"{notes[p]}  [{p}]")
names = list(figures["bare"])
for p in programs[1:]:
    names += [n for n in figures[p] if n not in names]

def median(p, name):
    values = figures[p].get(name)
    return statistics.median(values) if values else None

header = f"{'figure':<20}" + "".join(f"{p:>12}" for p in programs)
if "quillory" in programs:
    header += f"{'quillory/bare':>15}"
print(header)
for name in names:
    row = f"{name:<20}"
    for p in programs:
        m = median(p, name)
        row += f"{m:>12.2f}" if m is not None else f"{'-':>12}"
    if "quillory" in programs:
        b, q = median("bare", name), median("quillory", name)
        row += f"{q / b:>15.2f}" if b and q is not None else f"{'-':>15}"
    print(row)
print()
for p in programs:
    for name in names:
        if name in figures[p]:
            print(f"{p} {name}: " + " ".join(f"{v:g}" for v in figures[p][name]))
EOF
