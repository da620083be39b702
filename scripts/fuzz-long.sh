#!/usr/bin/env bash
# Runs every fuzz target for a long while, for use before a release:
#   scripts/fuzz-long.sh [minutes per target, default 10]
# Prints how many inputs each target tried; a finding prints the whole report,
# keeps the input in build-fuzz/artifacts/<target>/ and fails the command.
set -euo pipefail
QVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QVX_ROOT/scripts/packages.sh"

MINUTES="${1:-10}"
case "$MINUTES" in
  '' | *[!0-9]* | 0) echo "usage: $0 [minutes per target, at least 1]" >&2; exit 2 ;;
esac

install_missing_packages
install_fuzzing_packages || exit 1
configure_fuzz
targets=()
for source in "$QVX_ROOT"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build "$QVX_ROOT/build-fuzz" --target "${targets[@]}" -j "$(nproc)"

failed=()
for name in "${targets[@]}"; do
  run_fuzzer "$name" $((MINUTES * 60)) || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All ${#targets[@]} fuzz targets ran $MINUTES min each without a finding."
