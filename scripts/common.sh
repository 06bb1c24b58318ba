# Shared by start.sh and test.sh: installs the Debian packages Nodra needs when
# they are missing, then configures and builds incrementally.
set -euo pipefail

NODRA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages to build and run Nodra, and the extra ones its tests need.
NODRA_BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
  fonts-dejavu-core libgraphviz-dev)
NODRA_TEST_PACKAGES=(libgtest-dev libgmock-dev liblemon-dev libbenchmark-dev locales
  desktop-file-utils appstream shared-mime-info dpkg-dev file lintian poppler-utils)
# The fuzz run of .ci/run (scripts/fuzz.sh): clang brings libFuzzer.
NODRA_FUZZ_PACKAGES=(clang)
# The format check and clang-tidy of .ci/run (scripts/check_format.sh, scripts/tidy.sh).
NODRA_TOOL_PACKAGES=(clang-format clang-tidy)

nodra_missing_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

nodra_install_packages() {
  local missing
  missing=$(nodra_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Nodra: instalando paquetes que faltan: $missing"
  local -a run=()
  if [ "$(id -u)" -eq 0 ]; then
    run=()
  elif command -v sudo >/dev/null 2>&1; then
    run=(sudo)
  else
    echo "Nodra: faltan los paquetes [$missing] y no se pueden instalar:" >&2
    echo "  ejecute este comando como root o instale sudo, o instálelos a mano con" >&2
    echo "  apt-get install $missing" >&2
    exit 1
  fi
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -q --no-install-recommends $missing
}

# nodra_configure BUILD_DIR [cmake options...]: configure once, then again with the options.
nodra_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$NODRA_ROOT" -B "$dir" -G Ninja "$@"
  else
    cmake "$dir" "$@" >/dev/null
  fi
}

# nodra_build BUILD_DIR [cmake options...]: configure once, then build incrementally.
nodra_build() {
  local dir=$1
  nodra_configure "$@"
  cmake --build "$dir" --parallel "${NODRA_JOBS:-$(nproc)}"
}
