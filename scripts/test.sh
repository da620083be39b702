#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, which it
# does not run) and runs every test: the plain suite first, then the same
# tests with the address and undefined-behaviour sanitizers, then a short
# fuzzing run of each fuzz target. Ends with the plain suite's summary line.
#
#   QVX_SANITIZE_TESTS=0   skip the sanitizer suite
#   QVX_FUZZ_SECONDS=N     seconds per fuzz target (default 20; 0: no fuzzing)
#   QVX_JOBS=N             parallel build and test jobs (default: all cores)
set -euo pipefail
QVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QVX_ROOT/scripts/packages.sh"

JOBS="${QVX_JOBS:-$(nproc)}"
FUZZ_SECONDS="${QVX_FUZZ_SECONDS:-20}"
case "$FUZZ_SECONDS" in
  '' | *[!0-9]*) echo "QVX_FUZZ_SECONDS must be a whole number of seconds" >&2; exit 2 ;;
esac
# Widget tests need no display: they run on Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails after this many seconds instead of holding CI.
TEST_TIMEOUT=600

install_missing_packages

# The README's order: run.sh's build, then the media command. On a fresh
# clone nothing else is built yet, so the check sees just what run.sh leaves.
echo "== The README's media command after run.sh's build"
configure_plain
build_run_targets "$JOBS"
"$QVX_ROOT/scripts/check-media.sh"

echo "== Plain build and tests"
# The benchmarks are compiled here but not run: a change that breaks them
# fails this command, not a reader of the README.
configure "$QVX_ROOT/build" -DQVX_BENCH=ON
cmake --build "$QVX_ROOT/build" -j "$JOBS"
PLAIN_LOG="$QVX_ROOT/build/plain-tests.log"
set +e
ctest --test-dir "$QVX_ROOT/build" --output-on-failure -j "$JOBS" --timeout "$TEST_TIMEOUT" 2>&1 | tee "$PLAIN_LOG"
plain_status=${PIPESTATUS[0]}
set -e
[ "$plain_status" -eq 0 ] || exit "$plain_status"
PLAIN_SUMMARY="$(grep -E '^[0-9]+% tests passed' "$PLAIN_LOG" | tail -n 1)"

failed=()

if [ "${QVX_SANITIZE_TESTS:-1}" = 1 ]; then
  echo "== Sanitizer build and tests"
  # Undefined behaviour is reported and, without this, forgotten.
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  # Each library in one batch here: two file-local helpers of one name then
  # fail this build whichever files they are in, not some later change that
  # happens to shift them into the same batch of the plain build.
  configure "$QVX_ROOT/build-asan" -DQVX_SANITIZE=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 "${QVX_CHECKED_BUILD[@]}"
  cmake --build "$QVX_ROOT/build-asan" -j "$JOBS"
  ctest --test-dir "$QVX_ROOT/build-asan" --output-on-failure -j "$JOBS" --timeout "$TEST_TIMEOUT" || failed+=("sanitizer tests")
else
  echo "== Sanitizer tests skipped: QVX_SANITIZE_TESTS=${QVX_SANITIZE_TESTS}."
fi

echo "== Fuzzing"
if [ "$FUZZ_SECONDS" -eq 0 ]; then
  echo "Fuzzing skipped: QVX_FUZZ_SECONDS=0."
elif install_fuzzing_packages; then
  configure_fuzz
  targets=()
  for source in "$QVX_ROOT"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
  cmake --build "$QVX_ROOT/build-fuzz" --target "${targets[@]}" -j "$JOBS"
  for name in "${targets[@]}"; do
    run_fuzzer "$name" "$FUZZ_SECONDS" || failed+=("fuzzer $name")
  done
fi

echo "== Summary"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  echo "Plain suite: $PLAIN_SUMMARY"
  exit 1
fi
echo "$PLAIN_SUMMARY"
