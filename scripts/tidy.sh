#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy, every warning an error) over the
# product sources, one file per core, with the compile commands of the test
# build (NODRA_BUILD_DIR, by default build-tests; configured here when it is not
# yet). Prints the findings of every file that has any and fails if one does.
# NODRA_JOBS limits the parallel runs (default: one per core).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
nodra_install_packages "${NODRA_BUILD_PACKAGES[@]}" "${NODRA_TEST_PACKAGES[@]}" "${NODRA_TOOL_PACKAGES[@]}"
BUILD_DIR=${NODRA_BUILD_DIR:-$NODRA_ROOT/build-tests}
[ -f "$BUILD_DIR/compile_commands.json" ] ||
  nodra_configure "$BUILD_DIR" -DNODRA_BUILD_TESTS=ON -DNODRA_BUILD_BENCH=ON

# The checks are pinned to the clang-tidy of Debian 12 (14): another version
# brings other checks and findings.
CLANG_TIDY=${CLANG_TIDY:-$(command -v clang-tidy-14 || command -v clang-tidy)}
export CLANG_TIDY BUILD_DIR

# The product's own translation units: the layer folders and the Qt backend
# (ui/qt), never the tests, the benchmarks or the build's generated sources.
mapfile -t sources < <(python3 - "$BUILD_DIR/compile_commands.json" "$NODRA_ROOT" <<'PY'
import json, os, re, sys
root = os.path.realpath(sys.argv[2])
seen = set()
for entry in json.load(open(sys.argv[1])):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, root)
    if re.match(r"(app|assignment|distance|flow|transport|workspace|ui)/", relative) and path not in seen:
        seen.add(path)
        print(path)
PY
)
[ ${#sources[@]} -gt 0 ] || { echo "tidy: no hay fuentes en $BUILD_DIR/compile_commands.json" >&2; exit 2; }

echo "tidy: $("$CLANG_TIDY" --version | grep -m1 -o 'version [0-9.]*') sobre ${#sources[@]} archivos"
# -Wno-error: a build configured with NODRA_WERROR must not turn clang's own
# warnings (outside .clang-tidy's checks) into errors here.
# Our headers are the layer folders' under the source root (never a build folder's).
HEADER_FILTER="^$(printf '%s' "$NODRA_ROOT" | sed 's/[][\.*^$+?(){}|]/\\&/g')/(app|assignment|distance|flow|transport|workspace|ui)/"
export HEADER_FILTER
status=0
printf '%s\0' "${sources[@]}" | xargs -0 -r -n 1 -P "${NODRA_JOBS:-$(nproc)}" sh -c '
  out=$("$CLANG_TIDY" -p "$BUILD_DIR" --quiet --header-filter="$HEADER_FILTER" --extra-arg=-Wno-error "$1" 2>&1) &&
    exit 0
  printf "%s\n" "$out" | grep -Ev "^[0-9]+ (warning|error)s? (generated|treated as errors?)\.?$|^Error while processing "
  exit 1' sh || status=$?
if [ "$status" -ne 0 ]; then
  echo "tidy: clang-tidy encontró problemas (arriba); corríjalos o, si el aviso no corresponde, explíquelo en .clang-tidy" >&2
  exit 1
fi
echo "tidy: sin avisos"
