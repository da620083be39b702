#pragma once

#include "model/unit_memory.h"

// How the block transfers count their 64-byte blocks. Programming and the
// read-back go through the memory image, then the settings block, then the
// screen text; the read-back is sent one more text block, which is not kept.
inline constexpr int kImageBlocks = kDeviceImageSize / kBlockSize;                      // 256
inline constexpr int kSettingsEnd = kImageBlocks + kSettingsBlockSize / kBlockSize;     // 258
inline constexpr int kProgramBlocks = kSettingsEnd + kTextMaskSize / kBlockSize;        // 268
inline constexpr int kReadBlocks = kProgramBlocks + 1;                                  // 269
inline constexpr int kCharsetBlocks = kCharsetSize / kBlockSize;                        // 56
inline constexpr int kFirmwareBlocks = kFirmwareBufferSize / kBlockSize;                // 512
