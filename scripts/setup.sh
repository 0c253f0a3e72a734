#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need (only what is
# missing), then configures and builds the tree. Sourced by run.sh and test.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev googletest
  libboost-dev libcli11-dev nlohmann-json3-dev libcsv-dev libicu-dev libbenchmark-dev python3
  python3-fonttools
  xvfb xauth imagemagick x11-utils xdotool poppler-utils
  desktop-file-utils librsvg2-bin
  dpkg-dev file appstream
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming
)
# A caller may ask for more, as test.sh does for the fuzz preset's compiler.
PACKAGES+=(${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"})

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# build PRESET: configure (once) and build one preset of CMakePresets.json.
build() {
  local preset="$1"
  cmake --preset "$preset" -S "$ROOT" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}
