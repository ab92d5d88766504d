#!/usr/bin/env bash
# Installs the build into a temporary root and validates the desktop integration the way distributions do.
set -euo pipefail
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
for program in tresslo vexlo; do
  [[ -x "$root/usr/bin/$program" ]] || { echo "missing program: $program" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml"
icon="$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
grep -q '<svg' "$icon" || { echo "not an SVG icon: $icon" >&2; exit 1; }
# The desktop entry names the installed icon and program.
grep -qx "Icon=$app_id" "$root/usr/share/applications/$app_id.desktop"
grep -qx "Exec=vexlo" "$root/usr/share/applications/$app_id.desktop"
echo "install ok"
