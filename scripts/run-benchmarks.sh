#!/usr/bin/env bash
# run-benchmarks.sh BUILD_DIR: runs every benchmark (bench/*/run.sh scripts and
# bench_* executables) and prints their figures.
set -u
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
for s in "$root"/bench/*/run.sh; do
  echo "== $(basename "$(dirname "$s")")"
  bash "$s" "$root/$build" || echo "!! $s failed"
done
for b in "$root/$build"/bench/*/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || echo "!! $b failed"
done
