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
    local dir w c
    dir="$(mktemp -d -p "$2")"
    printf 'call startPanelScript.newGameClick\nwait 1\n' | "$sim" --data-dir "$dir" > /dev/null
    read -r w c < <(sample_app "$seconds" "$dir")
    rm -rf "$dir"
    printf 'app idle, %s: %.1f wakeups a second, %s%% of a core\n' "$1" "$w" "$c"
}

measure "saves on disk" "${TMPDIR:-/tmp}"
[ -d /dev/shm ] && measure "saves on tmpfs" /dev/shm
