#!/usr/bin/env bash
# Start-up benchmark: times the program's real start-up (bench_startup)
# against a bare Qt program that does the least a comparable one must
# (bench_baseline), both ending at their first paint, and checks that the
# real one takes at most 1.25 times the baseline's wall time and peak memory.
#
#   bench/startup.sh [build folder]      (default ./build)
#
# Headless on Qt's offscreen platform unless QT_QPA_PLATFORM is set (e.g.
# QT_QPA_PLATFORM=xcb under an X display). Wall time comes from hyperfine
# where it is installed (its JSON goes to <build>/bench-startup.json), peak
# resident memory from GNU time. Exit status: 0 targets hold, 1 a target
# fails, 2 the benchmark could not run.
set -euo pipefail

build=${1:-./build}
startup=$build/bench/bench_startup
baseline=$build/bench/bench_baseline
limit=1.25
time_runs=20
memory_runs=11 # odd, so that the median is one run's figure

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for exe in "$startup" "$baseline"; do
    if [[ ! -x $exe ]]; then
        echo "startup.sh: $exe is missing: build $build first" >&2
        exit 2
    fi
done
if [[ ! -x /usr/bin/time ]]; then
    echo "startup.sh: /usr/bin/time (GNU time) is missing: apt-get install time" >&2
    exit 2
fi

# One run of each first: a broken one would make every figure meaningless.
for exe in "$startup" "$baseline"; do
    if ! output=$(timeout 60 "$exe" 2>&1); then
        echo "startup.sh: $exe did not start and end cleanly:" >&2
        echo "$output" >&2
        exit 2
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

median() { # numbers on standard input
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Median wall times in milliseconds: startup_ms, baseline_ms.
if command -v hyperfine >/dev/null; then
    csv=$tmp/times.csv
    hyperfine --warmup 3 --runs "$time_runs" --shell=none --style basic \
        --export-json "$build/bench-startup.json" --export-csv "$csv" \
        --command-name bench_startup "$startup" \
        --command-name bench_baseline "$baseline" ||
        { echo "startup.sh: hyperfine failed" >&2; exit 2; }
    # The CSV has a header, then command,mean,stddev,median,... in seconds.
    startup_ms=$(awk -F, '$1 == "bench_startup" { print $4 * 1000 }' "$csv")
    baseline_ms=$(awk -F, '$1 == "bench_baseline" { print $4 * 1000 }' "$csv")
else
    echo "startup.sh: hyperfine is missing (apt-get install hyperfine): timing with date instead" >&2
    wall_ms() { # executable: the median of $time_runs runs after 3 warm-up runs
        local i t0 t1
        for i in 1 2 3; do "$1" >/dev/null 2>&1; done
        for ((i = 0; i < time_runs; i++)); do
            t0=$(date +%s%N)
            "$1" >/dev/null 2>&1 || exit 2
            t1=$(date +%s%N)
            echo $(((t1 - t0) / 1000))
        done | median | awk '{ print $1 / 1000 }'
    }
    startup_ms=$(wall_ms "$startup")
    baseline_ms=$(wall_ms "$baseline")
fi

# Median peak resident set sizes in KiB, the two programs taking turns.
rss_log=$tmp/rss.log
for ((i = 0; i < memory_runs; i++)); do
    for exe in "$startup" "$baseline"; do
        /usr/bin/time -f "$(basename "$exe") %M" -a -o "$rss_log" "$exe" >/dev/null 2>&1 ||
            { echo "startup.sh: $exe failed while its memory was measured" >&2; exit 2; }
    done
done
startup_kib=$(awk '$1 == "bench_startup" { print $2 }' "$rss_log" | median)
baseline_kib=$(awk '$1 == "bench_baseline" { print $2 }' "$rss_log" | median)

awk -v sm="$startup_ms" -v bm="$baseline_ms" -v sk="$startup_kib" -v bk="$baseline_kib" \
    -v limit="$limit" -v platform="$QT_QPA_PLATFORM" -v tr="$time_runs" -v mr="$memory_runs" '
function verdict(ratio) { return ratio <= limit ? "holds" : "FAILS" }
BEGIN {
    tratio = sm / bm
    mratio = sk / bk
    printf "\nStart-up to first paint (QT_QPA_PLATFORM=%s; medians of %d runs for time, %d for memory)\n", platform, tr, mr
    printf "  wall time:   real %.1f ms, baseline %.1f ms, ratio %.2f (target <= %.2f: %s)\n", sm, bm, tratio, limit, verdict(tratio)
    printf "  peak RSS:    real %.1f MiB, baseline %.1f MiB, ratio %.2f (target <= %.2f: %s)\n", sk / 1024, bk / 1024, mratio, limit, verdict(mratio)
    exit !(tratio <= limit && mratio <= limit)
}'
