#!/usr/bin/env bash
# Sets up and builds everything, then runs the whole test suite headless three ways: in the
# dev build, under the address and undefined-behaviour sanitizers (asan preset), and as a
# short run of every fuzz target (fuzz preset, TARNWICK_FUZZ_SECONDS each, 10 by default).
# Stops with a failure at the first stage that fails.
set -euo pipefail

# clang 14 builds the fuzz targets; its runtime package holds libFuzzer, the sanitizer
# runtimes and FuzzedDataProvider.h, llvm-14 the symbolizer for readable stack traces.
EXTRA_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cd "$ROOT"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

stage() {
  echo
  echo "=== $1 (at ${SECONDS}s)"
}

stage "dev: build and test"
build dev
ctest --preset dev -j "$jobs"

stage "asan: build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
build asan
ctest --preset asan -j "$jobs"

stage "fuzz: build the fuzz targets and run each briefly"
cmake --preset fuzz -S "$ROOT" -DTARNWICK_FUZZ_SECONDS="${TARNWICK_FUZZ_SECONDS:-10}" >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

echo
echo "=== all stages passed in ${SECONDS}s"
