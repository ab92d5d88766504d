#!/usr/bin/env bash
# Formats every Swift file of a repository whose authors keep it formatted, with their settings, and lists the
# files that change (a fixed point should not). With --rules-off the settings' rules are cleared first, so only
# the layout is compared. Each changed file's diff is kept for review.
# usage: scripts/layout-oracle.sh TRESSLO SETTINGS DIR [--rules-off]
tresslo=$1; settings=$2; dir=${3:?usage: layout-oracle.sh TRESSLO SETTINGS DIR [--rules-off]}
out=$(mktemp -d)
config="$out/settings.json"
if [ "${4:-}" = --rules-off ]; then
  jq '.rules = {}' "$settings" > "$config"
else
  cp "$settings" "$config"
fi
files=0; changed=0; failed=0
while IFS= read -r -d '' f; do
  files=$((files+1))
  name=${f#"$dir"/}; name=${name//\//__}
  if ! "$tresslo" format --configuration "$config" "$f" > "$out/formatted" 2> "$out/error"; then
    failed=$((failed+1)); echo "FAIL $f: $(head -c 300 "$out/error")"; continue
  fi
  if ! cmp -s "$f" "$out/formatted"; then
    changed=$((changed+1))
    diff -u "$f" "$out/formatted" > "$out/$name.diff"
  fi
done < <(find "$dir" -name '*.swift' -print0 | sort -z)
echo "files=$files changed=$changed failed=$failed"
echo "diffs: $out"
