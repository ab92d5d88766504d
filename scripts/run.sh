#!/usr/bin/env bash
# Builds everything and starts the main program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
if [[ -x "$root/build/app/ui/vexlo" ]]; then
  exec "$root/build/app/ui/vexlo" "$@"
fi
exec "$root/build/cli/tresslo" --help
