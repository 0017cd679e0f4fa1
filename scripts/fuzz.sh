#!/usr/bin/env bash
# Builds the fuzz targets of the readers with clang and the sanitizers (in build-fuzz/) and gives each
# a short run, seeded from data/ and a saved project. A crash, a leak or a hang ends the script with an
# error; the input that caused it is kept as build-fuzz/fuzz/fuzz_<reader>-crash-* (replay it by
# passing that file to the target).
#   AMPORA_FUZZ_SECONDS  run time per target (default 30)
#   AMPORA_JOBS          build jobs
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${AMPORA_FUZZ_BUILD_DIR:-build-fuzz}
SECONDEN=${AMPORA_FUZZ_SECONDS:-30}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DAMPORA_FUZZ=ON -DAMPORA_BUILD_TESTS=OFF -DAMPORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target ampora_fuzz -j "${AMPORA_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
# libFuzzer ends a run without the targets' teardown: their temporary folders go with this one.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
status=0
for doel in "$BUILD_DIR"/fuzz/fuzz_*; do
  [ -x "$doel" ] && [ -f "$doel" ] || continue
  case "$doel" in *-crash-*|*-leak-*|*-timeout-*|*-oom-*|*.log) continue ;; esac
  naam=$(basename "$doel")
  corpus="$BUILD_DIR/corpus/$naam"
  mkdir -p "$corpus"
  log="$BUILD_DIR/fuzz/$naam.log"
  if "$doel" "$corpus" -max_total_time="$SECONDEN" -timeout=60 -rss_limit_mb=4096 \
       -artifact_prefix="$BUILD_DIR/fuzz/$naam-" -print_final_stats=1 >"$log" 2>&1; then
    echo "$naam: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs, no fault"
  else
    echo "$naam: FAULT (log: $log)"
    grep -A30 -m1 "ERROR:\|runtime error\|deadly signal" "$log" || tail -n 40 "$log"
    status=1
  fi
done
exit $status
