#!/usr/bin/env bash
# Prints the busy game hour that bench/sim_plants.sh and bench/save_rate.sh run: all six plants
# opened by their power upgrades and kept working from the market, whose sessions run meanwhile.
set -euo pipefail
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
