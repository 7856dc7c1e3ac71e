#!/usr/bin/env bash
# Time to the first frame and resident memory of the game's window (after a new game) against a
# bare Qt Quick window on the same Qt, offscreen in software, five interleaved runs each; prints
# every run and the medians' ratio (and when the game had made the parts its first frame does
# not show).
# Usage: bench/first_frame.sh [BUILD_DIR] (default build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
bench="$build/bench/app/bench_first_frame"
sim="$build/tools/fabrykant-sim"
[ -x "$bench" ] && [ -x "$sim" ] || { echo "build bench_first_frame and the tools first (cmake --build --preset release)" >&2; exit 2; }
dir="$(mktemp -d)"
out="$(mktemp)"
trap 'rm -rf "$dir" "$out"' EXIT
printf 'call startPanelScript.newGameClick\nwait 1\n' | "$sim" --data-dir "$dir" > /dev/null
for _ in 1 2 3 4 5; do
    "$bench" bare 2> /dev/null | tee -a "$out"
    "$bench" game "$dir" 2> /dev/null | tee -a "$out"
done
median() {  # window (bare or game), field: the median over the runs
    awk -v w="$1:" -v f="$2" '$1 == w { print $f }' "$out" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
awk -v g="$(median game 4)" -v b="$(median bare 4)" -v gk="$(median game 6)" -v bk="$(median bare 6)" -v m="$(median game 19)" \
    'BEGIN { printf "median first frame: game %d ms, bare %d ms, %.2fx; resident then: game %d KB, bare %d KB", g, b, g / b, gk, bk
             if (m != "") printf "; every part of the game made at %d ms", m
             printf "\n" }'
