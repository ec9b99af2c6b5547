#!/usr/bin/env bash
# Builds every benchmark program under bench/ optimised in build/bench (or $BENCH_BUILD_DIR), runs each offscreen,
# runs those that paint again on an X server, and prints one table: each figure beside its stock baseline.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps

build_dir=${BENCH_BUILD_DIR:-build/bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

# The generator's folder target builds every program defined under bench/, those added later included.
cmake --build "$build_dir" -j "$(nproc)" --target bench/all >/dev/null

status=0
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

# Runs one program and keeps its table rows; its other output goes to standard error.
run() {
  local label=$1
  shift
  echo "== $label" >&2
  local output
  output=$("$@" 2>/dev/null) || status=$?
  grep '^|' <<<"$output" | sed "s/^| /| $label | /" >>"$rows" || true
  grep -v '^|' <<<"$output" >&2 || true
}

for program in "$build_dir"/bench/*_bench; do
  [[ -x "$program" ]] || continue
  run "$(basename "$program") offscreen" env QT_QPA_PLATFORM=offscreen "$program"
done

# What the user waits for during a run depends on the display server, so what paints is measured on X as well.
if command -v xvfb-run >/dev/null; then
  for name in run_bench window_bench grid_bench; do
    program=$build_dir/bench/$name
    [[ -x "$program" ]] || continue
    run "$name xvfb" xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$program"
  done
fi

echo "| program | figure | ours | stock baseline | ours / baseline | goal |"
echo "|---|---|---|---|---|---|"
grep -v '| platform: ' "$rows" || true
exit "$status"
