#!/usr/bin/env bash
# Builds Nodra and every test (installing what they need) and runs the tests.
# NODRA_BUILD_DIR chooses the build folder; NODRA_SANITIZE=ON builds with
# AddressSanitizer and UndefinedBehaviorSanitizer; NODRA_WERROR=ON makes every
# compiler warning an error. NODRA_JOBS limits the parallel compile and test
# jobs (default: one per core).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
nodra_install_packages "${NODRA_BUILD_PACKAGES[@]}" "${NODRA_TEST_PACKAGES[@]}"
BUILD_DIR=${NODRA_BUILD_DIR:-$NODRA_ROOT/build-tests}
nodra_build "$BUILD_DIR" -DNODRA_BUILD_TESTS=ON -DNODRA_BUILD_BENCH=ON \
  -DNODRA_SANITIZE="${NODRA_SANITIZE:-OFF}" -DNODRA_WERROR="${NODRA_WERROR:-OFF}"
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails after ten minutes (the slowest takes a few seconds, also
# under the sanitizers) instead of holding the run for ctest's default 25.
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600 --parallel "${NODRA_JOBS:-$(nproc)}"
