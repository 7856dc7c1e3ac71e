#!/usr/bin/env bash
# A busy game run by fabrykant-sim for one game hour at 60 frames per second with the saves on
# the local disk: both mines at their top level, the automatic buyer at its fastest cycle (a
# purchase every 0.5 s) with every good permitted, and the market's sessions.
# Prints game seconds per wall second.
# Usage: bench/sim_automation.sh [BUILD_DIR] (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
script="$(mktemp)"
dir="$(mktemp -d)"
trap 'rm -rf "$script" "$dir"' EXIT

{
    echo 'call startPanelScript.newGameClick'
    echo 'call cashScript.addCash 1000000.0 "bench"'
    for good in 0 1; do
        echo "call surowceMarketScript.clickWProd $good"
        for _ in 1 2 3 4 5; do echo 'tap surowceMarketScript.buildMineB'; done
    done
    for _ in $(seq 20); do echo 'call upgradePanelScript.upgrklik 0'; done
    # Buying: every good, down to a balance of 1000.
    echo 'call upgradePanelScript.upgrOptions 0'
    echo 'toggle upgradeOptionsScript.rawBuyActiveToggle on'
    for good in $(seq 0 10); do echo "toggle upgradeOptionsScript.listaOptRawToggle[$good] on"; done
    echo 'press upgradeOptionsScript.ButtonPlus'
    echo 'wait 45'
    echo 'release upgradeOptionsScript.ButtonPlus'
    echo 'tap upgradeOptionsScript.okButt'
    echo 'wait 3555'
    echo 'get statsScript.gameTime'
    echo 'get daneScript.towDrugIle'
    echo 'get automatyzacjaScript.dziala'
} > "$script"

start=$(date +%s.%N)
"$sim" --seed 1 --data-dir "$dir" --script "$script" > "$dir/out.jsonl"
end=$(date +%s.%N)
tail -n 3 "$dir/out.jsonl" >&2
awk -v s="$start" -v e="$end" 'BEGIN { printf "busy hour, mines and automatic buying, saves on disk: %.0f game s per wall s\n", 3600 / (e - s) }'
