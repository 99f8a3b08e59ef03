#!/usr/bin/env bash
# The one test command (CI runs it through .ci/run). Installs what is missing,
# then:
#   1. checks that every C++ source is clang-format clean and that no test uses
#      Qt Test's assertion macros (both reported, neither stops the run);
#   2. builds in $BUILD_DIR (default: build) with warnings as errors and the
#      browser pane required, and runs every test: each case in its own process
#      and each test program whole;
#   3. builds the same in $BUILD_DIR-asan with AddressSanitizer + UBSan and runs
#      every test again there;
#   4. builds the fuzzers with clang in $BUILD_DIR-fuzz and runs each for
#      $FUZZ_SECONDS (default 20) on its corpus (ctest label "fuzz").
# Fails when any step fails. $JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
"$src/tools/deps.sh"

checks=ok
"$src/tools/check-format.sh" || checks=failed
"$src/tools/check-test-macros.sh" || checks=failed

# The web engine refuses to start as root unless its sandbox is off; only the
# test processes get that, never the program a user runs.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_QPA_PLATFORM=offscreen
run_tests() {
  (cd "$1" && ctest --output-on-failure -j "$(nproc)" --timeout 600)
}
options=(-DQUORVEL_WERROR=ON -DQUORVEL_REQUIRE_WEBENGINE=ON)

echo "== build and test: $build"
BUILD_DIR=$build "$src/tools/build.sh" "${options[@]}" -DQUORVEL_SANITIZE=OFF
run_tests "$build"

echo "== build and test under AddressSanitizer + UBSan: $build-asan"
BUILD_DIR=$build-asan "$src/tools/build.sh" "${options[@]}" -DQUORVEL_SANITIZE=ON
(
  # Leaks are checked too (the test programs end clean); returns from a frame
  # that a hook still points into are caught as such.
  export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1
  run_tests "$build-asan"
)

echo "== fuzz the readers with clang's libFuzzer: $build-fuzz"
"$src/tests/fuzz/build-fuzzers" "$build-fuzz" -DQUORVEL_FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
# A fixed seed: the stage replays the same exploration wherever it runs;
# tests/fuzz/run-all explores afresh for the long runs by hand.
(cd "$build-fuzz" && FUZZ_SEED=${FUZZ_SEED:-1} ctest --output-on-failure -L fuzz -j "$(nproc)")

if [ "$checks" != ok ]; then
  echo "test.sh: builds and tests passed, but the format or test-macro check failed (see above)" >&2
  exit 1
fi
echo "test.sh: everything passed"
