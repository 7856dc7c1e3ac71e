#!/usr/bin/env bash
# The app left alone after a new game, rendering offscreen: its wakeups (voluntary context
# switches of all its threads) and CPU time per second over a measuring window, once with the
# saves on the local disk (every fsync of a save blocks, and counts as a wakeup) and once on
# tmpfs (/dev/shm), where only the frame loop and the renderer are left.
# Usage: bench/app_idle.sh [BUILD_DIR] [SECONDS] (default build/release, 30)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
seconds="${2:-30}"
app="$build/app/fabrykant"
[ -x "$app" ] || { echo "build the app first (cmake --build --preset release)" >&2; exit 2; }

measure() {  # label, parent directory of the saves
    local dir pid s0 t0 s1 t1
    dir="$(mktemp -d -p "$2")"
    printf 'call startPanelScript.newGameClick\nwait 1\n' | "$sim" --data-dir "$dir" > /dev/null
    QT_QPA_PLATFORM=offscreen "$app" --data-dir "$dir" > /dev/null 2>&1 &
    pid=$!
    sleep 5  # start-up and the first frames
    read -r s0 t0 < <(counters "$pid")
    sleep "$seconds"
    read -r s1 t1 < <(counters "$pid")
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    rm -rf "$dir"
    awk -v l="$1" -v s="$((s1 - s0))" -v t="$((t1 - t0))" -v n="$seconds" \
        'BEGIN { printf "app idle, %s: %.1f wakeups a second, %.3f%% of a core\n", l, s / n, 100 * t / 1e9 / n }'
}

measure "saves on disk" "${TMPDIR:-/tmp}"
[ -d /dev/shm ] && measure "saves on tmpfs" /dev/shm
