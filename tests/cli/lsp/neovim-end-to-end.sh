#!/usr/bin/env bash
# Edits a Swift file of a temporary project in headless Neovim with `tresslo lsp` attached: the buffer the server
# formatted must equal `tresslo format` of the same file, and the diagnostics must be those of `tresslo lint`.
set -euo pipefail
tresslo=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/project/Sources" "$work/home"
printf '{ "indentation": { "spaces": 4 }, "lineLength": 60 }\n' >"$work/project/.tresslo"
file="$work/project/Sources/Shapes.swift"
cat >"$file" <<'SWIFT'
// 形 shapes 😀
struct Square {
  var side: Double
    func area() -> Double { return side*side }
}

let face = "😀"+"形"
let squares = [Square(side: 1), Square(side: 2)]  // squares of sides 1 and 2
SWIFT
"$tresslo" format "$file" >"$work/expected.swift"
"$tresslo" lint "$file" 2>"$work/lint.txt" || true

# Neovim keeps its state and logs under the temporary home, away from the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  XDG_STATE_HOME="$work/home/state" XDG_CACHE_HOME="$work/home/cache"
export TRESSLO="$tresslo" PROJECT="$work/project" SWIFT_FILE="$file" DIAGNOSTICS_FILE="$work/diagnostics.txt"
timeout 60 nvim --headless --clean -n -c "luafile $here/neovim-end-to-end.lua" </dev/null

if ! cmp -s "$file" "$work/expected.swift"; then
  echo "the buffer formatted through the server differs from 'tresslo format':" >&2
  diff "$work/expected.swift" "$file" >&2 || true
  exit 1
fi
# Each lint finding (path:line:column: warning: [Category] message) must have arrived as a warning at that
# place, with the category as its code.
expected=$(sed -n 's/^[^:]*:\([0-9]*\):\([0-9]*\): warning: \[\([^]]*\)\] \(.*\)$/\1 \2 \3 \4/p' "$work/lint.txt" | sort)
received=$(awk -F: '$3 == 2 { m = $5; for (i = 6; i <= NF; i++) m = m ":" $i; print $1 + 1, $2 + 1, $4, m }' \
  "$work/diagnostics.txt" | sort)
if [[ -z "$expected" || "$expected" != "$received" ]]; then
  printf 'diagnostics differ from tresslo lint:\n--- lint\n%s\n--- received\n%s\n' "$expected" "$received" >&2
  exit 1
fi
echo "neovim-end-to-end: formatted buffer and $(wc -l <<<"$received") diagnostics match"
