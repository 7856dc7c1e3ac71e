#!/usr/bin/env bash
# An idle game (new game, no input) run by fabrykant-sim for one game hour at 60 frames per
# second, with the saves on the local disk and kept in memory. Prints game seconds per wall
# second for each. Usage: bench/sim_idle.sh [BUILD_DIR] (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
script="$(mktemp)"
dir="$(mktemp -d)"
trap 'rm -rf "$script" "$dir"' EXIT
printf 'call startPanelScript.newGameClick\nwait 3600\nget statsScript.gameTime\n' > "$script"

measure() {
    local start end
    start=$(date +%s.%N)
    "$sim" --seed 1 "$@" --script "$script" > /dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", 3600 / (e - s) }'
}

echo "idle hour, saves on disk:   $(measure --data-dir "$dir") game s per wall s"
echo "idle hour, saves in memory: $(measure --storage memory) game s per wall s"
