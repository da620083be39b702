#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
QVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QVX_ROOT/scripts/packages.sh"

install_missing_packages "${QVX_TEST_PACKAGES[@]}"
build_all
# Widget tests need no display: they run on Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen

# Every test once more with the address and undefined-behaviour sanitizers.
if [ "${QVX_SANITIZE_TESTS:-1}" = 1 ]; then
  cmake -S "$QVX_ROOT" -B "$QVX_ROOT/build-asan" -G Ninja -DQVX_SANITIZE=ON >/dev/null
  cmake --build "$QVX_ROOT/build-asan" -j "$(nproc)"
  ctest --test-dir "$QVX_ROOT/build-asan" --output-on-failure -j "$(nproc)"
fi

# A short fuzzing run of each file reader, from its seed corpus. New inputs go
# to a scratch folder so the seeds in the repository stay as they are.
FUZZ_SECONDS="${QVX_FUZZ_SECONDS:-20}"
CC=clang CXX=clang++ cmake -S "$QVX_ROOT" -B "$QVX_ROOT/build-fuzz" -G Ninja -DQVX_FUZZ=ON >/dev/null
for fuzzer in "$QVX_ROOT"/fuzz/*_fuzz.cpp; do
  name="$(basename "$fuzzer" .cpp)"
  corpus="${name%_fuzz}"
  cmake --build "$QVX_ROOT/build-fuzz" --target "$name" -j "$(nproc)"
  scratch="$(mktemp -d)"
  echo "Fuzzing $name for ${FUZZ_SECONDS} s"
  "$QVX_ROOT/build-fuzz/fuzz/$name" -max_total_time="$FUZZ_SECONDS" -print_final_stats=0 \
    "$scratch" "$QVX_ROOT/fuzz/corpus/$corpus" 2>&1 | tail -n 3
  rm -rf "$scratch"
done

ctest --test-dir "$QVX_ROOT/build" --output-on-failure
