#!/bin/sh
# Builds a fuzzer (parse or pipeline) and runs it with a seed corpus made of the committed snippets plus every
# .swift file under 6 KB below SWIFT_DIR (copied into the build directory, never into the repository). Under the
# sanitizers large seeds take the whole run before any mutation starts, so inputs stay under 8 KB. Crashes are
# kept in the build directory and the run goes on past them.
# usage: fuzz/run-fuzzer.sh parse|pipeline SWIFT_DIR [SECONDS] [BUILD_DIR]
set -eu
target=tresslo_$1_fuzzer
swift_dir=$2
seconds=${3:-900}
build_dir=${4:-/work/build/fuzz}
repo=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRESSLO_BUILD_FUZZERS=ON -DTRESSLO_BUILD_APP=OFF -DTRESSLO_BUILD_TESTS=OFF -DTRESSLO_BUILD_BENCHMARKS=OFF >/dev/null
ninja -C "$build_dir" -j1 "$target"

corpus="$build_dir/$1-corpus"
mkdir -p "$corpus" "$build_dir/$1-crashes"
cp "$repo"/fuzz/seeds/* "$corpus"/
find "$swift_dir" -name '*.swift' -size -6k | while IFS= read -r file; do
  cp "$file" "$corpus/$(printf '%s' "$file" | md5sum | cut -c1-16).swift"
done

cd "$build_dir"
exec ./fuzz/"$target" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$seconds" \
  -max_len=8192 -timeout=20 -rss_limit_mb=4096 -artifact_prefix="$build_dir/$1-crashes/" "$corpus"
