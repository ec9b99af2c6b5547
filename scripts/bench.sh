#!/usr/bin/env bash
# Builds every benchmark program under bench/ optimised in build/bench (or $BENCH_BUILD_DIR) and runs each in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps

build_dir=${BENCH_BUILD_DIR:-build/bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

# The generator's folder target builds every program defined under bench/, those added later included.
cmake --build "$build_dir" -j "$(nproc)" --target bench/all

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
for program in "$build_dir"/bench/*_bench; do
  [[ -x "$program" ]] || continue
  echo "== $(basename "$program")"
  "$program" || status=$?
done
exit "$status"
