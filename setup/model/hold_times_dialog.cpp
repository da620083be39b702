/*
 * Fills the hold-times dialog's two edits from the configuration and stores them back on accept.
 */
#include "model/hold_times_dialog.h"

#include <algorithm>

#include "model/config.h"
#include "model/whole_number.h"

namespace {

// The parsed text is clamped to 0..255: "300" gives 255 and "-4" gives 0.
int32_t HoldTime(const std::string& text) { return std::clamp(DecimalOr(text, 0), 0, kHoldTimeMax); }

}  // namespace

HoldTimesDialogValues FillHoldTimesDialog(const jix& config) {
  return {std::to_string(config.holdTimeData), std::to_string(config.holdTimeRelay)};
}

void AcceptHoldTimesDialog(jix& config, const HoldTimesDialogValues& values) {
  config.holdTimeData = HoldTime(values.dataText);
  config.holdTimeRelay = HoldTime(values.relayText);
}
