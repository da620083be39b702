/*
 * Reads the character set and firmware files into fixed buffers. The Choose functions first take a
 * path from the file dialog.
 */
#include "files/service_files.h"

#include <algorithm>

#include "files/config_menu.h"
#include "files/regular_file.h"
#include "model/ansi_text.h"
#include "model/setup_state.h"

bool LoadCharsetFile(const std::string& path, std::array<uint8_t, kCharsetSize>& buffer) {
  std::string bytes;
  // ReadRegularFile returns up to kCharsetSize + 1 bytes, so any longer or shorter file fails here
  // and the buffer is left as it was.
  if (!ReadRegularFile(NativePath(path), kCharsetSize, bytes) || bytes.size() != kCharsetSize)
    return false;
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return true;
}

bool LoadFirmwareFile(const std::string& path, std::array<uint8_t, kFirmwareBufferSize>& buffer) {
  std::string bytes;
  // A file of kFirmwareBufferSize bytes or more reads as exactly kFirmwareBufferSize bytes and is
  // rejected below, after the fill.
  if (!ReadRegularFile(NativePath(path), kFirmwareBufferSize - 1, bytes)) return false;
  buffer.fill(0);
  if (bytes.size() >= kFirmwareBufferSize) return false;
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return true;
}

bool ChooseCharsetFile(SetupState& state) {
  const auto path = state.ui.openFile(QtNameFilter(state.OpenDialog3Filter), state.StartDirectory);
  return path && LoadCharsetFile(*path, state.CharsetBuffer);
}

bool ChooseFirmwareFile(SetupState& state) {
  const auto path = state.ui.openFile(QtNameFilter(state.OpenDialog4Filter), state.StartDirectory);
  return path && LoadFirmwareFile(*path, state.FirmwareBuffer);
}
