#!/usr/bin/env bash
# Builds Nodra (installing what it needs) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
nodra_install_packages "${NODRA_BUILD_PACKAGES[@]}"
BUILD_DIR=${NODRA_BUILD_DIR:-$NODRA_ROOT/build}
nodra_build "$BUILD_DIR" -DNODRA_BUILD_TESTS=OFF
exec "$BUILD_DIR/app/exe/nodra" "$@"
