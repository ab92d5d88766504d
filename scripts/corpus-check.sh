#!/usr/bin/env bash
# Formats every Swift file under DIR twice with CONFIG and reports failures, files whose second pass differs
# (not idempotent) and files whose text changed beyond whitespace and commas.
# Also counts the output lines longer than LINE_LENGTH bytes (default 100).
# usage: scripts/corpus-check.sh TRESSLO CONFIG_JSON DIR [LINE_LENGTH]
tresslo=$1; config=$2; dir=${3:?usage: corpus-check.sh TRESSLO CONFIG_JSON DIR [LINE_LENGTH]}; lineLength=${4:-100}
out=$(mktemp -d)
fail=0; changed=0; nonidem=0; nonws=0; files=0; long=0
while IFS= read -r -d '' f; do
  files=$((files+1))
  if ! "$tresslo" format --configuration "$config" "$f" > "$out/a" 2>"$out/err"; then fail=$((fail+1)); echo "FAIL $f: $(head -c 300 $out/err)" >> "$out/failures"; continue; fi
  cmp -s "$f" "$out/a" || changed=$((changed+1))
  long=$((long + $(LC_ALL=C.UTF-8 awk -v n="$lineLength" 'length($0) > n' "$out/a" | wc -l)))
  "$tresslo" format --configuration "$config" --assume-filename "$f" < "$out/a" > "$out/b" 2>/dev/null
  cmp -s "$out/a" "$out/b" || { nonidem=$((nonidem+1)); echo "NONIDEM $f" >> "$out/failures"; }
  if [ "$(tr -d ' \t\n\r,' < "$f" | md5sum)" != "$(tr -d ' \t\n\r,' < "$out/a" | md5sum)" ]; then nonws=$((nonws+1)); echo "NONWS $f" >> "$out/failures"; fi
done < <(find "$dir" -name '*.swift' -print0)
echo "files=$files failed=$fail changed=$changed nonidempotent=$nonidem nonwhitespace=$nonws longlines=$long"
[ -f "$out/failures" ] && head -20 "$out/failures"
echo "details: $out"
