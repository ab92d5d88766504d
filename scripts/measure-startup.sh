#!/usr/bin/env bash
# Times the app's start with 50 stored projects, offscreen, five times.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
ninja -C "$build" -j1 vexlo_startup_timer >/dev/null
for run in 1 2 3 4 5; do
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/app/ui/vexlo_startup_timer" "${1:-50}" 2>/dev/null
done
