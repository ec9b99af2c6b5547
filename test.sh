#!/usr/bin/env bash
# Checks the C++ files against clang-format, builds Quorvel twice, optimised and with AddressSanitizer +
# UndefinedBehaviorSanitizer, each with warnings as errors, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Configures, builds and tests one build; fails when any of the three fails.
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return
  cmake --build "$dir" -j "$jobs" || return
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

# A failure in one step does not skip the next, so one run reports them all.
status=0
echo "== format check"
scripts/check-format || status=1
echo "== optimised build"
run_suite build/release -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=ON || status=1
echo "== sanitizer build"
run_suite build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON || status=1
if [[ $status -ne 0 ]]; then
  echo "== test.sh: FAILED (see the format, build or ctest output above)"
fi
exit "$status"
