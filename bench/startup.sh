#!/usr/bin/env bash
# Start-up benchmark: the program's real start-up (bench_startup) against a
# bare Qt program that does the least a comparable one must (bench_baseline),
# both ending at their first paint.
#
#   bench/startup.sh [build folder] [pairs]      (defaults ./build and 50)
#
# The two programs take turns run by run, and which of them goes first
# alternates from pair to pair, so that a change in the machine's load falls
# on both alike. Each run is measured by bench_measure: wall time, CPU time
# (user + system) and peak resident memory; every figure below is the median
# of the pairs' ratios, real over baseline. Then both run a few times, again
# in turns, under valgrind's callgrind, whose instruction count does not
# depend on the load at all. Targets: wall and CPU time at most 1.15 times
# the baseline's, instructions at most 1.22 times, peak memory at most 1.07.
#
# Headless on Qt's offscreen platform unless QT_QPA_PLATFORM is set (e.g.
# QT_QPA_PLATFORM=xcb under an X display). Exit status: 0 targets hold,
# 1 a target fails, 2 the benchmark could not run.
set -euo pipefail

build=${1:-./build}
pairs=${2:-50}
startup=$build/bench/bench_startup
baseline=$build/bench/bench_baseline
measure=$build/bench/bench_measure
callgrind_runs=3
time_limit=1.15
instruction_limit=1.22
memory_limit=1.07

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for exe in "$startup" "$baseline" "$measure"; do
    if [[ ! -x $exe ]]; then
        echo "startup.sh: $exe is missing: build $build first" >&2
        exit 2
    fi
done
if ! command -v valgrind >/dev/null; then
    echo "startup.sh: valgrind is missing (apt-get install valgrind)" >&2
    exit 2
fi
if ! [[ $pairs =~ ^[0-9]+$ ]] || ((pairs < 1)); then
    echo "startup.sh: the number of pairs must be a positive whole number, not '$pairs'" >&2
    exit 2
fi

# One run of each first: a broken one would make every figure meaningless,
# and the files it reads are then in the page cache for every timed run.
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

run_measured() { # executable, log
    if ! "$measure" "$2" "$1" >/dev/null 2>&1; then
        echo "startup.sh: $1 failed while it was measured" >&2
        exit 2
    fi
}

for ((i = 0; i < pairs; i++)); do
    if ((i % 2)); then
        run_measured "$baseline" "$tmp/baseline.log"
        run_measured "$startup" "$tmp/startup.log"
    else
        run_measured "$startup" "$tmp/startup.log"
        run_measured "$baseline" "$tmp/baseline.log"
    fi
done

# Instructions under callgrind, the two programs taking turns likewise.
instructions() { # executable: prints the run's instruction count
    local out
    if ! out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1); then
        echo "startup.sh: $1 failed under callgrind:" >&2
        echo "$out" >&2
        exit 2
    fi
    awk '/Collected :/ { print $NF }' <<<"$out"
}
for ((i = 0; i < callgrind_runs; i++)); do
    instructions "$startup" >>"$tmp/startup.ir"
    instructions "$baseline" >>"$tmp/baseline.ir"
done
startup_ir=$(median <"$tmp/startup.ir")
baseline_ir=$(median <"$tmp/baseline.ir")

# Per pair: the real run's figures, then the baseline's (wall, user, sys, KiB);
# over_pairs gives the median of an expression over all pairs.
paste -d ' ' "$tmp/startup.log" "$tmp/baseline.log" >"$tmp/pairs"
over_pairs() { awk "{ print $1 }" "$tmp/pairs" | median; }
wall_ratio=$(over_pairs '$1 / $5')
cpu_ratio=$(over_pairs '($2 + $3) / ($6 + $7)')
memory_ratio=$(over_pairs '$4 / $8')

awk -v pairs="$pairs" -v platform="$QT_QPA_PLATFORM" -v runs="$callgrind_runs" \
    -v sw="$(over_pairs '$1 * 1000')" -v bw="$(over_pairs '$5 * 1000')" -v wr="$wall_ratio" \
    -v sc="$(over_pairs '($2 + $3) * 1000')" -v bc="$(over_pairs '($6 + $7) * 1000')" -v cr="$cpu_ratio" \
    -v sm="$(over_pairs '$4 / 1024')" -v bm="$(over_pairs '$8 / 1024')" -v mr="$memory_ratio" \
    -v si="$startup_ir" -v bi="$baseline_ir" \
    -v tl="$time_limit" -v il="$instruction_limit" -v ml="$memory_limit" '
function verdict(ratio, limit) { if (ratio <= limit) return "holds"; failed = 1; return "FAILS" }
BEGIN {
    ir = si / bi
    printf "\nStart-up to first paint (QT_QPA_PLATFORM=%s): medians of %d alternating pairs, real against baseline\n", platform, pairs
    printf "  wall time:    real %.1f ms, baseline %.1f ms; ratio %.3f (target <= %.2f: %s)\n", sw, bw, wr, tl, verdict(wr, tl)
    printf "  CPU time:     real %.1f ms, baseline %.1f ms; ratio %.3f (target <= %.2f: %s)\n", sc, bc, cr, tl, verdict(cr, tl)
    printf "  peak memory:  real %.1f MiB, baseline %.1f MiB; ratio %.3f (target <= %.2f: %s)\n", sm, bm, mr, ml, verdict(mr, ml)
    printf "  instructions: real %.1f million, baseline %.1f million (callgrind, median of %d runs each); ratio %.3f (target <= %.2f: %s)\n", si / 1e6, bi / 1e6, runs, ir, il, verdict(ir, il)
    exit failed
}'
