#!/usr/bin/env bash
# A busy game run by fabrykant-sim for one game hour at 60 frames per second: all six plants
# opened by their power upgrades and kept working from the market, whose sessions run meanwhile,
# with the first product tier screen open, the saves on the local disk and kept in memory.
# Prints game seconds per wall second for each.
# Usage: bench/sim_plants.sh [BUILD_DIR] (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
script="$(mktemp)"
dir="$(mktemp -d)"
trap 'rm -rf "$script" "$dir"' EXIT

"$root/bench/busy_script.sh" > "$script"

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
