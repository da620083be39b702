#!/usr/bin/env bash
# Runs the README's media command as it stands there, on what build/ holds,
# and checks the folder it lays out: the launcher, both installers with their
# language files, the tool, and an installer that installs it.
#   scripts/check-media.sh
# test.sh runs it right after the build that run.sh does, before building
# anything else, so a file that only the full build makes fails it.
set -euo pipefail
QVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
media="$scratch/media"

failures=()
fail() { failures+=("$1"); }

cd "$QVX_ROOT"
if ! cmake --install build --prefix "$media" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "MEDIA CHECK FAILED: cmake --install build --prefix <folder> failed after run.sh's build."
  exit 1
fi

for program in quarn qvx-message deutsch/setup english/setup program/jix; do
  [ -f "$media/$program" ] && [ -x "$media/$program" ] || fail "$program is missing or not executable"
done
for language in deutsch english; do
  cmp -s "$media/$language/language.txt" "$QVX_ROOT/lang/$language/language.txt" ||
    fail "$language/language.txt differs from lang/$language/language.txt"
done

# As the launcher starts it: no terminal, no display, in the media folder.
target="$scratch/installed"
if ! (cd "$media" && env -u DISPLAY -u WAYLAND_DISPLAY -u QVX_INSTALL_DIR \
        english/setup "$target" </dev/null >"$scratch/setup.log" 2>&1); then
  fail "english/setup failed: $(cat "$scratch/setup.log")"
fi
cmp -s "$target/jix" "$media/program/jix" || fail "the installer did not install jix"
cmp -s "$target/language.txt" "$QVX_ROOT/lang/english/language.txt" ||
  fail "the installer did not install the English language.txt"

if [ ${#failures[@]} -gt 0 ]; then
  printf 'MEDIA CHECK FAILED: %s\n' "${failures[@]}"
  exit 1
fi
echo "Media check: the README's install command laid out the media, and its installer installs jix."
