#!/usr/bin/env bash
# Sets up, builds and starts the thread calculator; `run.sh corvell` starts the end-plate
# program instead. Without a display it runs the program on a virtual one, saves a
# screenshot of its window and says where the picture is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

program="${1:-tarnwick}"
case "$program" in
  tarnwick) binary="$ROOT/build/release/tarnwick/tarnwick"; caption="Tarnwick" ;;
  corvell) binary="$ROOT/build/release/corvell/corvell"; caption="Form1" ;;
  *) echo "usage: $0 [tarnwick|corvell]" >&2; exit 2 ;;
esac

cd "$ROOT"
build release

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi

shot="$ROOT/screenshots/$program.png"
mkdir -p "$(dirname "$shot")"
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting $program on a virtual display."
xvfb-run -a -s "-screen 0 800x640x24" bash -c '
  "$1" & pid=$!
  sleep 3
  import -window "$3" "$2"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$binary" "$shot" "$caption"
echo "Screenshot of the $program window: $shot"
