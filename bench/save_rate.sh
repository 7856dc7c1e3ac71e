#!/usr/bin/env bash
# How often the game commits its saves and replaces each save file, per game second, in an idle
# game hour (new game, no input: nothing working, the market going through its trading,
# settlement and break phases) and in the busy hour of bench/sim_plants.sh.
# Usage: bench/save_rate.sh [BUILD_DIR] (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf 'call startPanelScript.newGameClick\nwait 3600\n' > "$tmp/idle"
"$root/bench/busy_script.sh" > "$tmp/busy"
for kind in idle busy; do
    echo "$kind hour:"
    mkdir "$tmp/$kind.d"
    "$sim" --seed 1 --data-dir "$tmp/$kind.d" --script "$tmp/$kind" --save-stats 2>&1 >/dev/null | sed 's/^/  /'
done
