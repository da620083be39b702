#include "files/service_files.h"

#include <fstream>
#include <optional>
#include <vector>

#include "model/ansi_text.h"
#include "model/setup_state.h"

namespace {

std::optional<std::vector<uint8_t>> ReadWhole(std::ifstream& file, std::streamoff length) {
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), length);
  if (file.gcount() != length) return std::nullopt;
  return bytes;
}

std::streamoff FileLength(std::ifstream& file) {
  file.seekg(0, std::ios::end);
  return file.tellg();
}

}  // namespace

bool LoadCharsetFile(const std::string& path, std::array<uint8_t, kCharsetSize>& buffer) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file || FileLength(file) != kCharsetSize) return false;
  const auto bytes = ReadWhole(file, kCharsetSize);
  if (!bytes) return false;
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return true;
}

bool LoadFirmwareFile(const std::string& path, std::array<uint8_t, kFirmwareBufferSize>& buffer) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) return false;
  const std::streamoff length = FileLength(file);
  buffer.fill(0);
  if (length < 0 || length >= kFirmwareBufferSize) return false;
  const auto bytes = ReadWhole(file, length);
  if (!bytes) return false;
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return true;
}

bool ChooseCharsetFile(SetupState& state) {
  const auto path = state.ui.openFile("Zeichensatz (*.zsz)", state.StartDirectory);
  return path && LoadCharsetFile(*path, state.CharsetBuffer);
}

bool ChooseFirmwareFile(SetupState& state) {
  const auto path = state.ui.openFile("Firmware (*.ldr)", state.StartDirectory);
  return path && LoadFirmwareFile(*path, state.FirmwareBuffer);
}
