/*
 * Binds the model's memory writers and decoders into the MemoryCodec that programming and the
 * read-back call. Programming's buffer build writes each area in turn, stamping the settings block
 * with the local time it is given.
 */
#include "device/model_memory_codec.h"

#include "model/decode.h"
#include "model/memory_write.h"
#include "model/setup_state.h"

namespace {

void WriteProgramBuffers(SetupState& state, const std::tm& now) {
  WriteTextMask(state);
  // std::tm counts months from 0 and years from 1900, so 5 March 2024 arrives as tm_mon 2 and
  // tm_year 124 and is stamped as month 3, year 2024.
  const StampTime stamp{now.tm_mday, now.tm_mon + 1, now.tm_year + 1900, now.tm_hour, now.tm_min};
  WriteSettingsBlock(state, state.ConfigFileName, stamp);
  WriteNetMask(state);
  WriteFieldTables(state);
  WriteSendData(state);
  WritePosExtended(state);
}

}  // namespace

MemoryCodec ModelMemoryCodec() {
  // The functions go in the field order of MemoryCodec: the writer, then the image, point-of-sale
  // and send-data decoders.
  return MemoryCodec{WriteProgramBuffers, DecodeDeviceImage, DecodePosExtended, DecodeSendData};
}
