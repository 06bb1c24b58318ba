#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz under clang with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer: a fixed number of runs from a fixed seed over the
# seed corpus (about a minute each), so every run tries the same inputs and the gate
# never flakes. The problem_<kind> targets draw their diagrams with the Qt backend
# off screen (Qt's own libraries are not instrumented). New inputs go to a scratch
# folder, never into the tree; a crash leaves its input in $NODRA_FUZZ_DIR/artifacts:
# add it to the target's corpus (and a named row to the test of what it broke), then
# mend the fault. CONTRIBUTING.md says how to fuzz for longer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
nodra_install_packages "${NODRA_BUILD_PACKAGES[@]}" "${NODRA_TEST_PACKAGES[@]}" "${NODRA_FUZZ_PACKAGES[@]}"
FUZZ_DIR=${NODRA_FUZZ_DIR:-$NODRA_ROOT/build-fuzz}
CORPUS=$NODRA_ROOT/tests/fuzz

# Runs of each target in about a minute with the sanitizers on.
# The practice targets take about half a minute each.
declare -A RUNS=([numbers]=400000 [cell_rules]=12000 [open_flow]=3000 [open_assignment]=3000
  [open_transport]=3000 [open_distance]=3000 [problem_flow]=1200 [problem_assignment]=1000
  [problem_transport]=1500 [problem_distance]=800 [answer_scanner]=300000 [practice]=2500)
ORDER=(numbers cell_rules open_flow open_assignment open_transport open_distance
  problem_flow problem_assignment problem_transport problem_distance answer_scanner practice)

CC=clang CXX=clang++ nodra_configure "$FUZZ_DIR" -DNODRA_FUZZ=ON -DNODRA_SANITIZE=ON -DNODRA_BUILD_QT=ON \
  -DNODRA_BUILD_TESTS=ON
targets=()
for t in "${!RUNS[@]}"; do targets+=("${t}_fuzzer"); done
cmake --build "$FUZZ_DIR" --parallel "${NODRA_JOBS:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$NODRA_ROOT/.ci/lsan.supp}
export QT_QPA_PLATFORM=offscreen
mkdir -p "$FUZZ_DIR/artifacts"
for t in "${ORDER[@]}"; do
  scratch=$(mktemp -d)
  dict=$t
  [[ $t == problem_* ]] && dict=problem
  echo "Nodra: fuzzing $t (${RUNS[$t]} runs)"
  "$FUZZ_DIR/tests/fuzz/${t}_fuzzer" -seed=1 -runs="${RUNS[$t]}" -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$CORPUS/$dict.dict" -artifact_prefix="$FUZZ_DIR/artifacts/$t-" "$scratch" "$CORPUS/corpus/$t"
  rm -rf "$scratch"
done
