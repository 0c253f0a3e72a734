#!/usr/bin/env bash
# Builds the release tree and the Debian package of both programs from it, and prints where
# the package is:
#
#   scripts/package.sh        writes build/package/tarnwick_<version>_<arch>.deb
#
# Install it with `sudo apt install ./build/package/tarnwick_*.deb`; apt brings the Qt
# libraries and the fonts the windows need.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cd "$ROOT"
build release
rm -f build/package/*.deb
cpack --config build/release/CPackConfig.cmake -B build/package >/dev/null
ls "$ROOT"/build/package/*.deb
