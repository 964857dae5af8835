#!/usr/bin/env bash
# run-fuzzers.sh BUILD_DIR SECONDS: runs every fuzz target for SECONDS each,
# with a corpus folder per target under BUILD_DIR/corpus. Fails on the first
# crash, hang or sanitizer report.
set -euo pipefail
build=$1; seconds=$2
here=$(dirname "$(readlink -f "$0")")
# The fuzzers are built with -fno-sanitize-recover=undefined: a UBSan report is
# a crash. `make fuzz` passes the same options; these are for a run by hand.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}
shopt -s nullglob
status=0
for f in "$build"/fuzz/*/fuzz_*; do
  # The glob also finds CMake's automoc folders (fuzz_*_autogen).
  [ -f "$f" ] && [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$build/corpus/$name"; mkdir -p "$corpus"
  seeds=$here/../fuzz/seeds/$name
  echo "== $name for ${seconds}s"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  # Seeds the build makes beside the target (from files it builds itself).
  built_seeds=$(dirname "$f")/seeds-$name
  [ -d "$built_seeds" ] && args+=("$built_seeds")
  if ! "$f" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/corpus/$name-" "${args[@]}" 2>"$build/corpus/$name.log"; then
    echo "!! $name failed; see $build/corpus/$name.log"; tail -40 "$build/corpus/$name.log"; status=1
  else
    grep -E 'stat::number_of_executed_units|cov:' "$build/corpus/$name.log" | tail -2
  fi
done
exit $status
