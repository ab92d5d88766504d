#!/usr/bin/env bash
# Formats every Swift file under DIR with CONFIG and reports files whose comments differ between input and
# output (compared as multisets, read from the syntax tree so that `//` inside a string is no comment).
# Surrounding whitespace is ignored; documentation comments are compared line by line without their markers,
# so a `/** */` comment rewritten as `///` lines counts as the same comment.
# usage: scripts/comment-check.sh TRESSLO CONFIG_JSON DIR
tresslo=$1; config=$2; dir=${3:?usage: comment-check.sh TRESSLO CONFIG_JSON DIR}
out=$(mktemp -d)
files=0; fail=0; differ=0

# One normalised comment (or documentation comment line) per output line, sorted.
comments() {
  "$tresslo" dump-tree "$1" 2>/dev/null | perl -ne '
    while (/\b(lineComment|blockComment|docLineComment|docBlockComment)\("((?:[^"\\]|\\.)*)"\)/g) {
      my ($kind, $text) = ($1, $2);
      $text =~ s/\\(x([0-9a-f]{2})|.)/defined $2 ? chr(hex $2) : ($1 eq "n" ? "\n" : $1 eq "r" ? "\r" : $1 eq "t" ? "\t" : $1)/ge;
      my @lines = map { s/^\s+|\s+$//gr } split /\n/, $text, -1;
      if ($kind =~ /^doc/) {
        $lines[0] =~ s{^/(//|\*\*)}{};
        $lines[-1] =~ s{\*/$}{} if $kind eq "docBlockComment";
        for (@lines) { s/^\s+|\s+$//g; s/^\*( |$)//; print "doc: $_\n" if length }
      } else {
        print "comment: ", join("\\n", @lines), "\n";
      }
    }' | LC_ALL=C sort
}

while IFS= read -r -d '' f; do
  files=$((files+1))
  if ! "$tresslo" format --configuration "$config" "$f" > "$out/formatted.swift" 2>"$out/err"; then
    fail=$((fail+1)); echo "FAIL $f: $(head -c 300 "$out/err")" >> "$out/failures"; continue
  fi
  if ! diff <(comments "$f") <(comments "$out/formatted.swift") > "$out/diff"; then
    differ=$((differ+1)); { echo "COMMENTS $f"; head -10 "$out/diff"; } >> "$out/failures"
  fi
done < <(find "$dir" -name '*.swift' -print0)
echo "files=$files failed=$fail commentsdiffer=$differ"
[ -f "$out/failures" ] && head -40 "$out/failures"
echo "details: $out"
