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

# Starts the app offscreen over the saves in $2 with the arguments that follow, lets it start and
# draw its first frames, then prints its wakeups a second and its percentage of a core over $1
# seconds, and stops it.
sample_app() {
    local seconds="$1" dir="$2" pid s0 t0 s1 t1
    shift 2
    QT_QPA_PLATFORM=offscreen "$build/app/fabrykant" --data-dir "$dir" "$@" > /dev/null 2>&1 &
    pid=$!
    sleep 5  # start-up and the first frames
    read -r s0 t0 < <(counters "$pid")
    sleep "$seconds"
    read -r s1 t1 < <(counters "$pid")
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    awk -v s="$((s1 - s0))" -v t="$((t1 - t0))" -v n="$seconds" 'BEGIN { printf "%.2f %.3f\n", s / n, 100 * t / 1e9 / n }'
}
