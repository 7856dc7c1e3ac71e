#!/usr/bin/env bash
# A hundred game hours of one new game, the same seed and inputs, at 30, 60 and 144 frames per
# second: the outputs (clock, market, invoices and balance read every ten hours) must be
# byte-identical. Prints the time each run took and whether the outputs agree (exit 1 if not).
# Usage: bench/exact_time.sh [BUILD_DIR] (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

{
    echo 'call startPanelScript.newGameClick'
    for _ in $(seq 10); do
        echo 'wait 36000'
        echo 'get statsScript.gameTime'
        echo 'get surowceMarketScript.czasSesji'
        echo 'get daneScript.towDrugCena'
        echo 'get zarzadFakturamiScript.fak'
        echo 'read cashScript.kasaT'
    done
} > "$work/script"

for fps in 30 60 144; do
    start=$(date +%s.%N)
    "$sim" --seed 1 --storage memory --fps "$fps" --script "$work/script" > "$work/out$fps"
    end=$(date +%s.%N)
    awk -v f="$fps" -v s="$start" -v e="$end" 'BEGIN { printf "100 game hours at %3d fps: %.1f s\n", f, e - s }'
done
tail -n 5 "$work/out30" | head -n 1
if cmp -s "$work/out30" "$work/out60" && cmp -s "$work/out30" "$work/out144"; then
    echo "outputs at 30, 60 and 144 fps: identical"
else
    echo "outputs at 30, 60 and 144 fps: DIFFERENT" >&2
    diff "$work/out30" "$work/out60" | head -n 5 >&2 || true
    diff "$work/out30" "$work/out144" | head -n 5 >&2 || true
    exit 1
fi
