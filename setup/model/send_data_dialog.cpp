/*
 * Moves the send-data settings between Config and the dialog; a baud list position is the stored
 * code minus kSendBaudCodeBase.
 */
#include "model/send_data_dialog.h"

#include "model/config.h"
#include "model/whole_number.h"
#include "model/settings_lists.h"

namespace {

bool IsCharacterCode(int32_t value) { return value >= 0 && value <= 255; }

}  // namespace

SendDataDialogValues FillSendDataDialog(const jix& config) {
  return {config.sendEnabled == 1, ListPosition(config.sendBaudCode - kSendBaudCodeBase, kBaudEntries.size()),
          std::to_string(config.sendBefore), std::to_string(config.sendAfter)};
}

bool AcceptSendDataDialog(jix& config, const SendDataDialogValues& values) {
  config.sendEnabled = values.enabled ? 1 : 0;
  if (ListPosition(values.baud, kBaudEntries.size()) >= 0) config.sendBaudCode = kSendBaudCodeBase + values.baud;
  const int32_t before = DecimalOr(values.beforeText, 0);
  const int32_t after = DecimalOr(values.afterText, 0);
  // Enabled and baud are stored before this check, so a false return leaves only the two character
  // codes unchanged. A text of "300" fails, while "abc" counts as 0 and passes.
  if (!IsCharacterCode(before) || !IsCharacterCode(after)) return false;
  config.sendBefore = before;
  config.sendAfter = after;
  return true;
}
