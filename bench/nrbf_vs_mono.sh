#!/usr/bin/env bash
# Times encode and decode of the two largest save records (market "kur", invoices "fak") with
# the game's codec (bench_nrbf_codec) and with BinaryFormatter under Mono on the same bytes,
# and prints how many times faster the codec is. Usage: bench/nrbf_vs_mono.sh [BUILD_DIR]
# (default build/release; build bench_nrbf_codec and fabrykant_interop_helper there first).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
bench="$build/bench/bench_nrbf_codec"
helper="$build/tests/interop/Fabrykant.exe"
[ -x "$bench" ] && [ -f "$helper" ] || {
  echo "build bench_nrbf_codec and fabrykant_interop_helper in $build first" \
       "(cmake --build --preset release --target bench_nrbf_codec fabrykant_interop_helper)" >&2
  exit 2
}
command -v mono >/dev/null || { echo "mono is not installed (see scripts/lib/deps.sh)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$bench" --fabrykant_data_dir="$work" --benchmark_format=csv --benchmark_min_time=0.5 \
  > "$work/ours.csv" 2> "$work/ours.err" || { cat "$work/ours.err" >&2; exit 1; }
mono "$helper" bench 1.0 "$work/kur.dat" "$work/fak.dat" > "$work/mono.jsonl"

# ours: name -> real_time in ns (CSV columns: name,iterations,real_time,cpu_time,time_unit,...)
ours() { awk -F, -v n="\"BM_$1\"" '$1 == n || $1 == substr(n, 2, length(n) - 2) {
           t = $3; u = $5; gsub(/"/, "", u)
           if (u == "us") t *= 1e3; else if (u == "ms") t *= 1e6; else if (u == "s") t *= 1e9
           print t }' "$work/ours.csv"; }
mono_ns() { grep "$1.dat" "$work/mono.jsonl" | sed -E "s/.*\"$2_ns\": ([0-9.]+).*/\1/"; }
bytes() { grep "$1.dat" "$work/mono.jsonl" | sed -E 's/.*"bytes": ([0-9]+).*/\1/'; }

printf '%-4s %7s  %-32s  %-32s\n' record bytes "encode: ours / Mono (ratio)" "decode: ours / Mono (ratio)"
slowest=""
for rec in kur fak; do
  cap="$(tr '[:lower:]' '[:upper:]' <<< "${rec:0:1}")${rec:1}"
  oe="$(ours "Encode$cap")"; od="$(ours "Decode$cap")"
  me="$(mono_ns "$rec" encode)"; md="$(mono_ns "$rec" decode)"
  line="$(awk -v oe="$oe" -v od="$od" -v me="$me" -v md="$md" 'BEGIN {
      printf "%9.1f us / %9.1f us (%5.1fx)  %9.1f us / %9.1f us (%5.1fx) %.3f",
             oe / 1e3, me / 1e3, me / oe, od / 1e3, md / 1e3, md / od, (me / oe < md / od ? me / oe : md / od) }')"
  printf '%-4s %7s  %s\n' "$rec" "$(bytes "$rec")" "${line% *}"
  ratio="${line##* }"
  if [ -z "$slowest" ] || awk -v a="$ratio" -v b="$slowest" 'BEGIN { exit !(a < b) }'; then slowest="$ratio"; fi
done
awk -v r="$slowest" 'BEGIN { printf "smallest ratio %.1fx: %s\n", r, (r >= 10 ? "at least 10x faster both ways" : "BELOW the 10x target") }'
