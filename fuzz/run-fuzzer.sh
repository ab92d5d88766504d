#!/bin/sh
# Builds the parser fuzzer and runs it with a seed corpus made of the
# committed snippets plus every .swift file under SWIFT_DIR (copied into the
# build directory, never into the repository).
# usage: fuzz/run-parse-fuzzer.sh SWIFT_DIR [SECONDS] [BUILD_DIR]
set -eu
swift_dir=$1
seconds=${2:-900}
build_dir=${3:-/work/build/fuzz}
repo=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRESSLO_BUILD_FUZZERS=ON -DTRESSLO_BUILD_APP=OFF -DTRESSLO_BUILD_TESTS=OFF -DTRESSLO_BUILD_BENCHMARKS=OFF >/dev/null
ninja -C "$build_dir" -j1 tresslo_parse_fuzzer

corpus="$build_dir/parse-corpus"
mkdir -p "$corpus"
cp "$repo"/fuzz/seeds/* "$corpus"/
find "$swift_dir" -name '*.swift' -size -64k | while IFS= read -r file; do
  cp "$file" "$corpus/$(printf '%s' "$file" | md5sum | cut -c1-16).swift"
done

cd "$build_dir"
exec ./fuzz/tresslo_parse_fuzzer -jobs=1 -workers=1 -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=4096 "$corpus"
