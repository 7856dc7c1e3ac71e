# Sourced by the bench scripts after `set -euo pipefail`: sets root (the repository), build (the
# script's first argument, default build/release) and sim (fabrykant-sim in that build), and
# stops with exit 2 when fabrykant-sim is not built there.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
sim="$build/tools/fabrykant-sim"
[ -x "$sim" ] || { echo "build fabrykant-sim first (cmake --build --preset release)" >&2; exit 2; }

# Wakeups (voluntary context switches) and CPU nanoseconds (schedstat) summed over the threads of
# process $1, for the app's benchmarks.
counters() {
    local switches=0 ns=0 task fields
    for task in /proc/"$1"/task/*; do
        switches=$((switches + $(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null || echo 0)))
        read -r -a fields < "$task/schedstat" || continue
        ns=$((ns + fields[0]))
    done
    echo "$switches $ns"
}
