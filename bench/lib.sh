# Sourced by the bench scripts after `set -euo pipefail`: sets root (the repository), build (the
# script's first argument, default build/release) and sim (fabrykant-sim in that build), and
# stops with exit 2 when fabrykant-sim is not built there.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
sim="$build/tools/fabrykant-sim"
[ -x "$sim" ] || { echo "build fabrykant-sim first (cmake --build --preset release)" >&2; exit 2; }
