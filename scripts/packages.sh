# Installs the Debian packages the build needs, and only those missing.
# Sourced by run.sh, test.sh and fuzz-long.sh.

# qt6-translations-l10n: Qt's own dialog texts (Save, Cancel, Look in) in the
# desktop's language.
QVX_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev
              qt6-serialport-dev qt6-qpa-plugins qt6-translations-l10n libgtest-dev
              libgmock-dev fonts-dejavu-core)

# Installs what is missing of QVX_PACKAGES and of the packages named as arguments.
install_missing_packages() {
  local missing=()
  local package
  for package in "${QVX_PACKAGES[@]}" "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The fuzzers need clang and the libFuzzer runtime of that same clang, whose
# package carries clang's major version in its name. Returns non-zero, having
# said why, when either cannot be had; the caller then skips fuzzing.
install_fuzzing_packages() {
  ( install_missing_packages clang ) || true
  local version
  version="$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
  if [ -z "$version" ] || ! command -v clang++ >/dev/null; then
    echo "Fuzzing skipped: clang is not installed."
    return 1
  fi
  local runtime="libclang-rt-$version-dev"
  ( install_missing_packages "$runtime" ) || true
  if ! dpkg -s "$runtime" >/dev/null 2>&1; then
    echo "Fuzzing skipped: $runtime (libFuzzer for clang $version) is not installed."
    return 1
  fi
}

# Configures a build folder; extra arguments go to cmake.
configure() {
  local folder="$1"
  shift
  cmake -S "$QVX_ROOT" -B "$folder" -G Ninja "$@" >/dev/null
}

# The plain build, with optimisation and debug information.
configure_plain() {
  configure "$QVX_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# What scripts/run.sh builds: the tool, the simulated unit, the launcher and
# the installers' message window, which is all that the README's install
# command then lays out as the media.
QVX_RUN_TARGETS=(jix qvx-unitsim quarn qvx-message)

# Builds them in the plain build folder with the given number of jobs.
build_run_targets() {
  cmake --build "$QVX_ROOT/build" --target "${QVX_RUN_TARGETS[@]}" -j "$1"
}

# Sanitizer and fuzz builds: -O1 keeps them fast enough to be worth running
# (at -O0 a file reader's fuzzer tries a few dozen inputs a second), and
# leaving NDEBUG unset keeps the assertions.
QVX_CHECKED_BUILD=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g")

configure_fuzz() {
  CC=clang CXX=clang++ configure "$QVX_ROOT/build-fuzz" -DQVX_FUZZ=ON "${QVX_CHECKED_BUILD[@]}"
}

# Runs one fuzzer from its seeds for the given seconds (0: not at all). New
# inputs go to a scratch corpus, crash inputs to build-fuzz/artifacts/<name>/.
# Prints the number of inputs tried; on a finding, the whole report and where
# the input was kept, and returns non-zero.
run_fuzzer() {
  local name="$1" seconds="$2"
  local artifacts="$QVX_ROOT/build-fuzz/artifacts/$name"
  local scratch="$QVX_ROOT/build-fuzz/scratch/$name"
  local log="$QVX_ROOT/build-fuzz/$name.log"
  rm -rf "$artifacts"
  mkdir -p "$artifacts" "$scratch"
  echo "Fuzzing $name for $seconds s"
  if "$QVX_ROOT/build-fuzz/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$artifacts/" "$scratch" "$QVX_ROOT/fuzz/corpus/${name%_fuzz}" \
       >"$log" 2>&1; then
    echo "  $name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") inputs, nothing found"
    rmdir "$artifacts" 2>/dev/null || true
    return 0
  fi
  echo "FUZZER FAILED: $name. Its whole report:"
  cat "$log"
  echo "FUZZER FAILED: $name. Crash input kept in $artifacts/:"
  ls -l "$artifacts"
  return 1
}
