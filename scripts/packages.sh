# Installs the Debian packages the build needs, and only those missing.
# Sourced by run.sh and test.sh.

QVX_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev
              qt6-serialport-dev qt6-qpa-plugins libgtest-dev libgmock-dev fonts-dejavu-core)
# The tests also run the file readers under libFuzzer for a little while.
QVX_TEST_PACKAGES=(clang libclang-rt-14-dev)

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

build_all() {
  cmake -S "$QVX_ROOT" -B "$QVX_ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$QVX_ROOT/build" -j "$(nproc)"
}
