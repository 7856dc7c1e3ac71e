# Installs the Debian packages the project needs that are missing. Sourced by the scripts.

FABRYKANT_BUILD_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qtqml
  fonts-dejavu-core librsvg2-bin
)
FABRYKANT_TEST_PACKAGES=(
  mono-mcs mono-runtime libmono-system-runtime-serialization4.0-cil
)
# Making the Debian package and checking it (scripts/package, tests/package/check).
FABRYKANT_PACKAGE_PACKAGES=(
  dpkg-dev lintian appstream desktop-file-utils python3
)
FABRYKANT_CI_PACKAGES=(
  clang libclang-rt-14-dev
)

fabrykant_missing_packages() {
  local pkg
  for pkg in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != "installed" ]; then
      printf '%s\n' "$pkg"
    fi
  done
}

# fabrykant_ensure_packages PKG...: installs whichever of PKG are not installed yet.
fabrykant_ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "fabrykant: this is not a Debian system; install the packages listed in scripts/lib/deps.sh by hand." >&2
    return 0
  fi
  local missing
  mapfile -t missing < <(fabrykant_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "fabrykant: installing ${missing[*]}" >&2
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      run=(sudo)
    elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
      run=(sudo)
    else
      echo "fabrykant: these Debian packages are missing: ${missing[*]}" >&2
      echo "fabrykant: run as root or with sudo rights, or install them with: apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 || return 1
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" >&2 || return 1
}
