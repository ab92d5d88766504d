#!/usr/bin/env bash
# Builds the Debian packages, installs them into an empty dpkg root and compares what dpkg lists with what
# each package must hold.
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"

check() {
  local package=$1
  shift
  local file
  file=$(ls "$work/out"/"${package}"_*.deb)
  dpkg-deb --field "$file" Depends | grep -q libc6 || { echo "$package: no library dependencies" >&2; exit 1; }
  dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless --no-triggers \
    --log=/dev/null -i "$file" >/dev/null
  local listed expected
  listed=$(dpkg --root="$root" -L "$package" | while read -r path; do [[ -d "$root$path" ]] || echo "$path"; done | sort)
  expected=$(printf '%s\n' "$@" | sort)
  if [[ "$listed" != "$expected" ]]; then
    echo "$package holds:" >&2
    echo "$listed" >&2
    echo "expected:" >&2
    echo "$expected" >&2
    exit 1
  fi
}

check tresslo /usr/bin/tresslo
check vexlo /usr/bin/vexlo \
  "/usr/share/applications/$app_id.desktop" \
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "/usr/share/metainfo/$app_id.metainfo.xml"
[[ -x "$root/usr/bin/vexlo" && -x "$root/usr/bin/tresslo" ]]
echo "packages ok"
