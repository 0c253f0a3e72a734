#!/usr/bin/env bash
# Renders the 64×64 PNG fallback of each icon from its SVG (rsvg-convert, Debian's
# librsvg2-bin). Run after editing an SVG and commit both files.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for name in tarnwick corvell; do
  rsvg-convert --width 64 --height 64 --format png "$name.svg" --output "$name-64.png"
done
