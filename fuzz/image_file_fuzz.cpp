// Any bytes as an image file: no crash or out-of-bounds access while it is
// read, decoded as a read-back would decode it, and built into buffers again.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "files/image_file.h"
#include "model/decode.h"
#include "model/memory_write.h"
#include "model/setup_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvx-image-fuzz-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  std::ofstream(folder / "unit.bin", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  SetupState s;
  s.Config.binName = "unit.bin";
  s.CursorState.imageLoaded = 1;
  const ImageFileResult result = ReadImageFile(s, folder);
  if ((result == ImageFileResult::Loaded) != (size == kImageFileSize)) std::abort();
  if (s.CursorState.imageLoaded != (size == kImageFileSize ? 1 : 0)) std::abort();
  if (result != ImageFileResult::Loaded) return 0;

  for (int k = 0; k < kTextMaskSize; ++k) s.TextMask[k] = data[k * 25];
  DecodeDeviceImage(s);
  DecodePosExtended(s);
  WriteTextMask(s);
  WriteSettingsBlock(s, s.ConfigFileName, StampTime{});
  WriteNetMask(s);
  WriteFieldTables(s);
  WriteSendData(s);
  WritePosExtended(s);
  return 0;
}
