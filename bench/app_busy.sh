#!/usr/bin/env bash
# The app rendering offscreen, side by side in one run, on each main screen: idle after a new
# game; six plants working (all bought, kept fed from stock by the automatic processing); and
# the automation running (both mines at their top level, the automatic buyer at its fastest
# cycle). Each run prepares its saves with fabrykant-sim, then the app continues the game,
# opens the screen (`--script` with `--play`) and goes on in real time; over the measuring
# window it counts wakeups (voluntary context switches of all threads) and CPU per second, the
# saves on the local disk. Then each busy run against the idle one on the same screen.
# Screens: start (the start panel over the first screen, as the app opens), production (the
# first screen), market, tiers (the first tier of products), upgrades, companies, invoices (the
# invoice list open over the first screen).
# Usage: bench/app_busy.sh [BUILD_DIR] [SECONDS] [SCREEN...] (default build/release, 20, all)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
seconds="${2:-20}"
shift $(( $# > 2 ? 2 : $# ))
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(start production market tiers upgrades companies invoices)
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

open_screen() {  # screen; prints the app's script that opens it
    [ "$1" = start ] && { echo 'wait 0.1'; return; }
    echo 'call startPanelScript.contClick'
    case "$1" in
        market) echo 'call ekranyScript.marketPanShow' ;;
        tiers) echo 'call ekranyScript.tierPanShow 1' ;;
        upgrades) echo 'call ekranyScript.upgrPanShow' ;;
        companies) echo 'call ekranyScript.compPanShow' ;;
        invoices) echo 'call zarzadFakturamiScript.pokazFaktury' ;;
    esac
    echo 'wait 0.1'
}

declare -A wakeups cpu
script="$(mktemp -p "${TMPDIR:-/tmp}")"
trap 'rm -f "$script"' EXIT
for screen in "${screens[@]}"; do
    open_screen "$screen" > "$script"
    for scenario in idle plants automation; do
        dir="$(mktemp -d -p "${TMPDIR:-/tmp}")"
        prepare "$scenario" | "$sim" --seed 1 --data-dir "$dir" > /dev/null
        read -r w c < <(sample_app "$seconds" "$dir" --script "$script" --play)
        rm -rf "$dir"
        key="$screen $scenario"
        wakeups[$key]=$w
        cpu[$key]=$c
    done
done
printf '%-10s %-28s %-28s %-28s %s\n' screen "idle: wakeups/s, CPU" "plants: wakeups/s, CPU" "automation: wakeups/s, CPU" "busy against idle (wakeups, CPU)"
for screen in "${screens[@]}"; do
    row=$(printf '%-10s' "$screen")
    for scenario in idle plants automation; do
        row+=$(printf ' %-28s' "${wakeups[$screen $scenario]}, ${cpu[$screen $scenario]}%")
    done
    for scenario in plants automation; do
        row+=$(awk -v l="$scenario" -v w="${wakeups[$screen $scenario]}" -v c="${cpu[$screen $scenario]}" \
            -v wi="${wakeups[$screen idle]}" -v ci="${cpu[$screen idle]}" \
            'BEGIN { printf " %s %.2fx %.2fx", l, (wi > 0 ? w / wi : 0), (ci > 0 ? c / ci : 0) }')
    done
    echo "$row"
done
