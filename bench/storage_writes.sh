#!/usr/bin/env bash
# What the saves cost the device, from the storage's own counters: bytes written (journal and
# files), bytes of the save files that changed, and fdatasync calls, per game second, with the
# sim waiting for the device at each commit as the game does. Runs the idle game hour, the busy
# hour of bench/busy_script.sh, and ten game minutes continued with 10 000 open invoices.
# Usage: bench/storage_writes.sh [BUILD_DIR] (default build/release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
save="$build/tools/fabrykant-save"
[ -x "$save" ] || { echo "build fabrykant-save first (cmake --build --preset release)" >&2; exit 2; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

report() {  # label, data dir, script
    local out
    out="$("$sim" --seed 1 --storage durable --data-dir "$2" --script "$3" --save-stats 2>&1 >/dev/null)"
    awk -v label="$1" '
        /commits per game s/ { commits = $(NF - 4) }
        /^on disk:/ { written = $3; changed = $6; syncs = $9; flushes = $(NF - 6); catchups = $(NF - 1) }
        END {
            printf "%-22s %9.0f bytes written, %9.0f changed (%.2fx), %.3f fdatasync (%.3f a commit), %.3f commits per game s, %d flushes of the files, %d catch-ups\n",
                   label, written, changed, (changed > 0 ? written / changed : 0), syncs,
                   (commits > 0 ? syncs / commits : 0), commits, flushes, catchups
        }' <<<"$out"
}

printf 'call startPanelScript.newGameClick\nwait 3600\n' > "$tmp/idle"
"$root/bench/busy_script.sh" > "$tmp/busy"
mkdir "$tmp/idle.d" "$tmp/busy.d" "$tmp/invoices.d"
report "idle hour" "$tmp/idle.d" "$tmp/idle"
report "busy hour" "$tmp/busy.d" "$tmp/busy"

# 10 000 invoices due in about eleven days, as bench/sim_invoices.sh makes them.
awk -v n=10000 'BEGIN {
    printf "{\"class\": \"daneFak\", \"members\": {\"s_nastepnyNR\": %d, \"s_fak\": [", n
    for (i = 1; i <= n; i++) {
        if (i > 1) printf ", "
        if (i % 3 == 0)
            printf "{\"class\": \"faktura\", \"members\": {\"kwota\": -5.0, \"czas\": %d, \"typ\": \"e\", \"nr\": %d, \"listaSprzedanychT\": null}}", 1000000 - i, i
        else
            printf "{\"class\": \"faktura\", \"members\": {\"kwota\": %d.5, \"czas\": %d, \"typ\": \"p\", \"nr\": %d, \"listaSprzedanychT\": [\"16;%d.5\"]}}", 10 + i % 50, 1000000 - i, i, 10 + i % 50
    }
    printf "]}}\n"
}' > "$tmp/fak.json"
"$save" write "$tmp/fak.json" "$tmp/invoices.d/fak.dat"
printf 'wait 600\n' > "$tmp/invoices"
report "10 000 open invoices" "$tmp/invoices.d" "$tmp/invoices"
