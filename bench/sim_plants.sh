#!/usr/bin/env bash
# A busy game run by fabrykant-sim for one game hour at 60 frames per second: all six plants
# opened by their power upgrades and kept working from the market, whose sessions run meanwhile,
# with the first product tier screen open, the saves on the local disk and kept in memory.
# Prints game seconds per wall second for each.
# Usage: bench/sim_plants.sh [BUILD_DIR] (default build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
sim="$build/tools/fabrykant-sim"
[ -x "$sim" ] || { echo "build fabrykant-sim first (cmake --build --preset release)" >&2; exit 2; }
script="$(mktemp)"
dir="$(mktemp -d)"
trap 'rm -rf "$script" "$dir"' EXIT

{
    echo 'call startPanelScript.newGameClick'
    echo 'call cashScript.addCash 1000000.0 "bench"'
    for plant in 7 9 11 13 15 17; do echo "call upgradePanelScript.upgrklik $plant"; done
    # The first tier screen stays open, so reveals rebuild its list and changes refresh it.
    echo 'tap ekranyScript.Tier[0]'
    # Every 5 s, each of six goods: select, buy one, send it to a plant (taps that the screen
    # refuses while the market is closed or no plant is idle do nothing).
    for _ in $(seq 720); do
        for good in 0 1 2 3 4 5; do
            echo "call surowceMarketScript.clickWProd $good"
            echo 'tap surowceMarketScript.buyB'
            echo 'tap surowceMarketScript.processB'
        done
        echo 'wait 5'
    done
    echo 'get statsScript.gameTime'
    echo 'get pieceScript.totalZuz'
} > "$script"

measure() {
    local start end
    start=$(date +%s.%N)
    "$sim" --seed 1 "$@" --script "$script" > "$dir/out.jsonl"
    end=$(date +%s.%N)
    tail -n 2 "$dir/out.jsonl" >&2
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", 3600 / (e - s) }'
}

echo "busy hour, six plants, saves on disk:   $(measure --data-dir "$dir/saves") game s per wall s"
echo "busy hour, six plants, saves in memory: $(measure --storage memory) game s per wall s"
