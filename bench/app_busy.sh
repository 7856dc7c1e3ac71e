#!/usr/bin/env bash
# The app on its first screen, rendering offscreen, side by side in one run: idle after a new
# game; six plants working (all bought, kept fed from stock by the automatic processing); and
# the automation running (both mines at their top level, the automatic buyer at its fastest
# cycle). For each, wakeups (voluntary context switches of all threads) and CPU per second over
# the measuring window, the saves on the local disk; then each busy run against the idle one.
# Usage: bench/app_busy.sh [BUILD_DIR] [SECONDS] (default build/release, 30)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
seconds="${2:-30}"
app="$build/app/fabrykant"
[ -x "$app" ] || { echo "build the app first (cmake --build --preset release)" >&2; exit 2; }

prepare() {  # scenario; prints the script that sets it up
    echo 'call startPanelScript.newGameClick'
    case "$1" in
        plants)
            echo 'call cashScript.addCash 1000000.0 "bench"'
            for plant in 7 9 11 13 15 17; do echo "call upgradePanelScript.upgrklik $plant"; done
            for _ in $(seq 20); do echo 'call upgradePanelScript.upgrklik 1'; done
            echo 'call upgradePanelScript.upgrOptions 1'
            echo 'toggle upgradeOptionsScript.rawBuyActiveToggle on'
            for good in 0 1 2 3 4 5; do echo "toggle upgradeOptionsScript.listaOptRawProcessToggle[$good] on"; done
            echo 'tap upgradeOptionsScript.okButt'
            for good in 0 1 2 3 4 5; do
                echo "call surowceMarketScript.clickWProd $good"
                for _ in $(seq 200); do echo 'tap surowceMarketScript.buyB'; done
            done
            ;;
        automation)
            echo 'call cashScript.addCash 1000000.0 "bench"'
            for good in 0 1; do
                echo "call surowceMarketScript.clickWProd $good"
                for _ in 1 2 3 4 5; do echo 'tap surowceMarketScript.buildMineB'; done
            done
            for _ in $(seq 20); do echo 'call upgradePanelScript.upgrklik 0'; done
            echo 'call upgradePanelScript.upgrOptions 0'
            echo 'toggle upgradeOptionsScript.rawBuyActiveToggle on'
            for good in $(seq 0 10); do echo "toggle upgradeOptionsScript.listaOptRawToggle[$good] on"; done
            echo 'tap upgradeOptionsScript.okButt'
            ;;
    esac
    echo 'wait 1'
}

declare -A wakeups cpu
for scenario in idle plants automation; do
    dir="$(mktemp -d -p "${TMPDIR:-/tmp}")"
    prepare "$scenario" | "$sim" --seed 1 --data-dir "$dir" > /dev/null
    QT_QPA_PLATFORM=offscreen "$app" --data-dir "$dir" > /dev/null 2>&1 &
    pid=$!
    sleep 5  # start-up and the first frames
    read -r s0 t0 < <(counters "$pid")
    sleep "$seconds"
    read -r s1 t1 < <(counters "$pid")
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    rm -rf "$dir"
    wakeups[$scenario]=$(awk -v s="$((s1 - s0))" -v n="$seconds" 'BEGIN { printf "%.2f", s / n }')
    cpu[$scenario]=$(awk -v t="$((t1 - t0))" -v n="$seconds" 'BEGIN { printf "%.3f", 100 * t / 1e9 / n }')
    echo "app $scenario, saves on disk: ${wakeups[$scenario]} wakeups a second, ${cpu[$scenario]}% of a core"
done
for scenario in plants automation; do
    awk -v l="$scenario" -v w="${wakeups[$scenario]}" -v c="${cpu[$scenario]}" -v wi="${wakeups[idle]}" -v ci="${cpu[idle]}" \
        'BEGIN { printf "%s against idle: %.2fx the wakeups, %.2fx the CPU\n", l, (wi > 0 ? w / wi : 0), (ci > 0 ? c / ci : 0) }'
done
