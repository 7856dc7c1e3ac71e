#!/usr/bin/env bash
# A game continued with 1, 100, 1 000 and 10 000 open invoices (due in about eleven days, so all
# stay open; each product sale with LINES sold-goods lines), run by fabrykant-sim at 60 frames
# per second, with the saves on the local disk and kept in memory. Prints game seconds per wall
# second for each.
# Usage: bench/sim_invoices.sh [BUILD_DIR] [LINES] (default build/release, 3)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
lines="${2:-3}"
sim="$build/tools/fabrykant-sim"
save="$build/tools/fabrykant-save"
[ -x "$sim" ] && [ -x "$save" ] || { echo "build the tools first (cmake --build --preset release)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# n invoices: two product sales with their sold-goods lines for every energy bill, numbered 1..n.
invoices() {
    awk -v n="$1" -v lines="$lines" 'BEGIN {
        printf "{\"class\": \"daneFak\", \"members\": {\"s_nastepnyNR\": %d, \"s_fak\": [", n
        for (i = 1; i <= n; i++) {
            if (i > 1) printf ", "
            if (i % 3 == 0)
                printf "{\"class\": \"faktura\", \"members\": {\"kwota\": -5.0, \"czas\": %d, \"typ\": \"e\", \"nr\": %d, \"listaSprzedanychT\": null}}", 1000000 - i, i
            else {
                printf "{\"class\": \"faktura\", \"members\": {\"kwota\": %d.5, \"czas\": %d, \"typ\": \"p\", \"nr\": %d, \"listaSprzedanychT\": [", 10 + i % 50, 1000000 - i, i
                for (l = 0; l < lines; l++) printf "%s\"%d;%d.5\"", (l ? ", " : ""), 16 + l, 10 + (i + l) % 50
                printf "]}}"
            }
        }
        printf "]}}\n"
    }'
}

rate() {  # seconds, then sim arguments
    local seconds="$1" start end
    shift
    printf 'wait %s\n' "$seconds" > "$work/script"
    start=$(date +%s.%N)
    "$sim" --seed 1 "$@" --script "$work/script" > /dev/null
    end=$(date +%s.%N)
    awk -v n="$seconds" -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", n / (e - s) }'
}

for n in 1 100 1000 10000; do
    seconds=3600
    [ "$n" -ge 1000 ] && seconds=600
    rm -rf "$work/start" "$work/disk"
    mkdir -p "$work/start"
    invoices "$n" > "$work/fak.json"
    "$save" write "$work/fak.json" "$work/start/fak.dat"
    cp -r "$work/start" "$work/disk"
    disk=$(rate "$seconds" --data-dir "$work/disk")
    memory=$(rate "$seconds" --storage memory --data-dir "$work/start")
    printf '%6d open invoices: %6s game s per wall s (saves on disk), %6s (in memory)\n' "$n" "$disk" "$memory"
done
