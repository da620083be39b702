/*
 * Loads the image file into DeviceImage and SettingsBlock, then decodes settings and field tables
 * from them; FormatImageFile joins the same two blocks back in the same order. An empty binName or
 * an unreadable file returns NotOpened with the state untouched.
 */
#include "files/image_file.h"

#include <algorithm>
#include <string>

#include "files/regular_file.h"
#include "model/ansi_text.h"
#include "model/data_sets.h"
#include "model/decode.h"
#include "model/memory_layout.h"
#include "model/setup_state.h"

ImageFileResult ReadImageFile(SetupState& state, const std::filesystem::path& folder) {
  const std::string& name = state.Config.binName;
  if (name.empty()) return ImageFileResult::NotOpened;
  const std::filesystem::path path = folder / std::filesystem::path(name);
  std::string bytes;
  // With kImageFileSize as the limit, a longer file comes back as kImageFileSize + 1 bytes, so it
  // takes the WrongSize path.
  if (!ReadRegularFile(NativePath(path.string()), kImageFileSize, bytes)) return ImageFileResult::NotOpened;

  // Both blocks are reset before the size check, so a wrong-sized file leaves a 0xFF image and
  // zero settings.
  state.DeviceImage.fill(0xFF);
  state.SettingsBlock.fill(0);
  ImageFileResult result = ImageFileResult::WrongSize;
  if (bytes.size() != kImageFileSize) {
    // The 0xFF image must not go to the unit in place of the one rejected.
    state.CursorState.imageLoaded = 0;
    state.ui.showMessage(state.MessageTable[msgConfigImageBad]);
  } else {
    state.CursorState.imageLoaded = 1;
    ShowConfigName(state);
    std::copy_n(bytes.begin(), kDeviceImageSize, state.DeviceImage.begin());
    std::copy_n(bytes.begin() + kDeviceImageSize, kSettingsBlockSize, state.SettingsBlock.begin());
    DecodeUnitSettings(state);
    ShowHoldTimeLabels(state);
    ShowInterfaceLabels(state);
    DecodeFieldTables(state);
    SelectOfferedDataSet(state);
    result = ImageFileResult::Loaded;
  }
  // This also runs on the wrong-size path, where the 0xFF image keeps the button disabled.
  state.posExtendedButtonEnabled = state.DeviceImage[mem::kPosSupported] == 1;
  ApplyNetMaskMarker(state);
  return result;
}

std::string FormatImageFile(const SetupState& state) {
  std::string bytes(state.DeviceImage.begin(), state.DeviceImage.end());
  bytes.append(state.SettingsBlock.begin(), state.SettingsBlock.end());
  return bytes;
}
