#!/usr/bin/env bash
# The cost of a full production queue: one game hour of fabrykant-sim at 60 frames per second
# with 98 orders waiting (each long enough to wait the whole hour) against the same hour with an
# empty queue, the saves on the local disk and in memory. Prints game seconds per wall second for
# each and the full queue's extra cost per game second. Usage: bench/sim_queue.sh [BUILD_DIR]
# (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
empty="$(mktemp)"
full="$(mktemp)"
dir="$(mktemp -d)"
trap 'rm -rf "$empty" "$full" "$dir"' EXIT
printf 'call startPanelScript.newGameClick\nwait 3600\nget ProdQueScript.ile\n' > "$empty"
{
    echo 'call startPanelScript.newGameClick'
    for _ in $(seq 98); do echo 'call ProdQueScript.queAdd 7 100000.0 "plastik " 6.4'; done
    echo 'wait 3600'
    echo 'get ProdQueScript.ile'
} > "$full"

# Wall seconds of one run.
once() {
    local start end
    rm -rf "${dir:?}"/*
    start=$(date +%s.%N)
    "$sim" --seed 1 "$@" > /dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}

# The best of five runs of each, the two interleaved, so a busy machine (or disk) weighs less.
report() {
    local label="$1"; shift
    local e="" f="" t
    for _ in 1 2 3 4 5; do
        t=$(once "$@" --script "$empty"); e=$(awk -v a="$e" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
        t=$(once "$@" --script "$full"); f=$(awk -v a="$f" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
    done
    awk -v l="$label" -v e="$e" -v f="$f" 'BEGIN {
        printf "%s: empty queue %.0f game s per wall s, 98 waiting %.0f, extra cost per game second %+.1f%%\n",
               l, 3600 / e, 3600 / f, (f / e - 1) * 100 }'
}

report "saves on disk" --data-dir "$dir"
report "saves in memory" --storage memory
