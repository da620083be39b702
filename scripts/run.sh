#!/usr/bin/env bash
# Installs what is missing, builds the tool, the simulated unit and the
# installation launcher, and starts the tool against the simulated unit.
# QVX_JOBS=N sets the parallel build jobs (default: all cores).
set -euo pipefail
QVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$QVX_ROOT/scripts/packages.sh"

install_missing_packages
configure_plain
build_run_targets "${QVX_JOBS:-$(nproc)}"

# The tool reads language.txt and default.qvx from its working directory.
WORK="$QVX_ROOT/build/work"
mkdir -p "$WORK"
if [ -f "$QVX_ROOT/lang/english/language.txt" ] && [ ! -f "$WORK/language.txt" ]; then
  cp "$QVX_ROOT/lang/english/language.txt" "$WORK/"
fi

SIM="$QVX_ROOT/build/unitsim/qvx-unitsim"
SIM_PID=""
stop_sim() { [ -n "$SIM_PID" ] && kill "$SIM_PID" 2>/dev/null || true; }
trap stop_sim EXIT

if [ -x "$SIM" ]; then
  # The simulator prints the path of its terminal as its first line.
  coproc UNITSIM { exec "$SIM"; }
  SIM_PID=$UNITSIM_PID
  if read -r -t 5 PORT <&"${UNITSIM[0]}" && [ -n "$PORT" ]; then
    export QVX_SERIAL_PORT="$PORT"
    echo "Simulated display unit on $PORT"
  else
    echo "The simulated display unit did not start; using the default port." >&2
  fi
fi

cd "$WORK"
"$QVX_ROOT/build/setup/jix"
