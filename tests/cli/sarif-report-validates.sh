#!/bin/sh
# Lints files with findings, notes, non-ASCII text and awkward names, and validates the SARIF log against the
# published 2.1.0 schema.
# usage: sarif-report-validates.sh TRESSLO SCHEMA
set -eu
tresslo=$1; schema=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
cd "$dir"
printf 'func a(x: () -> Void) {}\nfunc a(y: () -> Void) {}\nlet s = "é"; let v = w!\n' > 'a b#1.swift'
printf 'struct é_x {}\n' > plain.swift
set +e
"$tresslo" lint --reporter sarif --configuration '{"rules":{"AmbiguousTrailingClosureOverload":true,"NeverForceUnwrap":true,"TypeNamesShouldBeCapitalized":true,"IdentifiersMustBeASCII":true}}' 'a b#1.swift' plain.swift - < plain.swift > log.sarif
status=$?
set -e
[ "$status" -eq 0 ] || { echo "lint exited with $status"; exit 1; }
python3 - "$schema" log.sarif <<'PY'
import json, sys, jsonschema
schema = json.load(open(sys.argv[1]))
log = json.load(open(sys.argv[2]))
jsonschema.Draft4Validator(schema).validate(log)
results = log["runs"][0]["results"]
assert len(results) == 4, results
print("valid SARIF with", len(results), "results")
PY
