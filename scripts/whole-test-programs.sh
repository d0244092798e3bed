#!/usr/bin/env bash
# Runs every test program of a build (but those labelled long) as a whole, once in the order its
# tests are written and once shuffled under each of three seeds, each run a process of its own,
# several at once. ctest runs every test in a process of its own; these runs show a test that
# relies on what an earlier test of its program left behind, or that breaks what a later one
# needs.
#
# Usage: scripts/whole-test-programs.sh [BUILD]     (BUILD: the build folder, "build" by default)
#   TOVRA_WHOLE_JOBS      runs at once (the processor count by default)
#   TOVRA_SHUFFLE_SEEDS   the seeds of the shuffled runs ("1 2 3" by default)
#   TOVRA_WHOLE_TIMEOUT   seconds one run may take before it is stopped (1800 by default)
# The output of each run goes to BUILD/whole-runs/<program>.<seed>.log (seed 0: not shuffled);
# a run that fails is named with its failed tests and the seed that repeats it.
set -euo pipefail

if [ "${1:-}" = "--run" ]; then
    # One run: program, seed, log folder.
    prog=$2 seed=$3 logs=$4
    name=$(basename "$prog")
    log="$logs/$name.$seed.log"
    args=()
    [ "$seed" = 0 ] || args=(--gtest_shuffle "--gtest_random_seed=$seed")
    start=$(date +%s)
    rc=0
    # timeout runs the program in a process group of its own: a stopped run takes its children along.
    timeout --kill-after=30 "${TOVRA_WHOLE_TIMEOUT:-1800}" "$prog" "${args[@]}" </dev/null >"$log" 2>&1 || rc=$?
    took=$(($(date +%s) - start))
    echo "$name $took" >"$logs/$name.$seed.took"
    if [ "$rc" = 0 ]; then
        echo "passed $name seed $seed (${took} s)" >"$logs/$name.$seed.result"
    else
        {
            echo "FAILED $name seed $seed: exit $rc after ${took} s; repeat with: $prog ${args[*]}"
            grep -E '^\[  FAILED  \] [^ ]+\.[^ ]+' "$log" | sed -E 's/ \([0-9]+ ms\)$//; s/^/    /' | sort -u || true
            [ "$rc" != 124 ] || echo "    stopped after ${TOVRA_WHOLE_TIMEOUT:-1800} s"
            # A run that died of a signal names no failed test: the report of the fault says which
            # one ran, and where.
            if [ "$rc" -gt 128 ] && [ "$rc" != 137 ]; then
                grep -A 40 -E '^\*\*\* Fatal signal' "$log" | sed 's/^/    /' || true
                grep -E '^\[ RUN      \] ' "$log" | tail -1 | sed 's/^/    last started: /' || true
            fi
        } >"$logs/$name.$seed.result"
    fi
    cat "$logs/$name.$seed.result"
    exit 0
fi

cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
list="$build/whole-test-programs.txt"
[ -s "$list" ] || { echo "No list of test programs in $build (configure and build first)." >&2; exit 2; }
logs="$build/whole-runs"
rm -rf "$logs"
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen

# Every run of a program one after another, the programs that took longest last time first, so
# that the longest runs do not start at the end.
times="$build/whole-test-times.txt"
while read -r prog; do
    [ -n "$prog" ] || continue
    took=0
    [ ! -f "$times" ] || took=$(awk -v n="$(basename "$prog")" '$1 == n { print $2 }' "$times")
    for seed in 0 ${TOVRA_SHUFFLE_SEEDS:-1 2 3}; do
        echo "${took:-0} $prog $seed $logs"
    done
done <"$list" | sort -s -k1,1nr | cut -d' ' -f2- >"$logs/runs.txt"

runs=$(wc -l <"$logs/runs.txt")
echo "Running $runs whole and shuffled runs of $(wc -l <"$list") test programs, ${TOVRA_WHOLE_JOBS:-$(nproc)} at once."
xargs -P "${TOVRA_WHOLE_JOBS:-$(nproc)}" -L 1 bash "$0" --run <"$logs/runs.txt" | grep -v '^passed ' || true
cat "$logs"/*.took 2>/dev/null | awk '{ t[$1] += $2 } END { for (n in t) print n, t[n] }' >"$times" || true

passed=$(cat "$logs"/*.result 2>/dev/null | grep -c '^passed ' || true)
failed=$(cat "$logs"/*.result 2>/dev/null | grep -c '^FAILED ' || true)
missing=$((runs - passed - failed))
if [ "$failed" != 0 ] || [ "$missing" != 0 ]; then
    echo
    echo "Runs that failed (their output is in $logs):"
    for result in "$logs"/*.result; do
        if grep -q '^FAILED ' "$result" 2>/dev/null; then cat "$result"; fi
    done
    [ "$missing" = 0 ] || echo "$missing runs left no result."
fi
echo "Shuffled: $passed passed, $((failed + missing)) failed"
[ "$failed" = 0 ] && [ "$missing" = 0 ]
