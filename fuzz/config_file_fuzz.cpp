// Any bytes as a configuration file: no crash, no out-of-bounds access, and
// what the tool writes back reads into the same configuration. A file that
// opening accepts is written back as one that it accepts again.
#include <cstdlib>
#include <string_view>

#include "files/config_file.h"
#include "model/setup_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Image names in line 1 are looked up in a folder that does not exist.
  const std::filesystem::path folder = "/nonexistent-qvx-fuzz";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SetupState first;
  ReadConfigFile(first, bytes, folder);
  const std::string written = FormatConfigFile(first);
  if (CanBeConfigFile(bytes) && !CanBeConfigFile(written)) std::abort();
  SetupState second;
  ReadConfigFile(second, written, folder);
  if (FormatConfigFile(second) != written || second.cellPanels != first.cellPanels) std::abort();
  return 0;
}
