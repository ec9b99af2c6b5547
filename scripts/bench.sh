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

# What the user waits for during a run depends on the display server, so the run is measured on X as well.
if [[ -x "$build_dir/bench/run_bench" ]] && command -v xvfb-run >/dev/null; then
  echo "== run_bench under xvfb-run"
  xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$build_dir/bench/run_bench" || status=$?
fi
exit "$status"
