#!/usr/bin/env bash
# Sets up and builds everything, then runs the whole test suite headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cd "$ROOT"
build dev
export QT_QPA_PLATFORM=offscreen
ctest --preset dev -j "$(nproc)"
