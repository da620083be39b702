#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
QVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QVX_ROOT/scripts/packages.sh"

install_missing_packages
build_all
# Widget tests need no display: they run on Qt's offscreen platform.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$QVX_ROOT/build" --output-on-failure
