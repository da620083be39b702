/*
 * Keeps the point-of-sale extended dialog and Config in step while the dialog shows one keyword at
 * a time. currentKeyword names the Config slot that the shown keyword text and action belong to.
 * SwitchPosKeyword stores that slot before showing another, and AcceptPosExtendedDialog stores
 * every other value and then that slot. Fill must run first so the shown keyword and
 * currentKeyword agree.
 */
#include "model/pos_extended_dialog.h"

#include <algorithm>

#include "model/config.h"
#include "model/whole_number.h"
#include "model/settings_lists.h"

namespace {

void StoreText(std::string& text, int32_t& length, const std::string& shown, size_t width) {
  text = shown.substr(0, width);
  // The length follows the cut text: a 20-character keyword is stored as 14 characters with length
  // 14.
  length = static_cast<int32_t>(text.size());
}

void StoreKeyword(jix& c, const PosExtendedDialogState& dialog) {
  const int k = dialog.currentKeyword;
  StoreText(c.posKeywordText[k], c.posKeywordLength[k], dialog.keywordText, kPosKeywordWidth);
  if (dialog.action >= 0) c.posKeywordAction[k] = dialog.action;
}

// A length may disagree with its text when it comes from a file or the unit;
// the dialog shows no more than both allow.
void ShowKeyword(const jix& c, PosExtendedDialogState& dialog, int k) {
  dialog.currentKeyword = k;
  // A negative stored length counts as 0 and shows an empty text.
  const size_t length = static_cast<size_t>(std::max(c.posKeywordLength[k], 0));
  dialog.keywordText = c.posKeywordText[k].substr(0, length);
  dialog.action = ListPosition(c.posKeywordAction[k], kPosActionCount);
}

}  // namespace

bool IsPosTextByte(unsigned char byte) {
  switch (byte) {
    case 0x7F:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
      return false;
    default:
      return byte >= 0x20;
  }
}

void FillPosExtendedDialog(const jix& config, PosExtendedDialogState& dialog) {
  dialog.limit40 = config.posLimit40 == 1;
  dialog.startText = config.posStartText;
  dialog.showHeader = config.posShowHeader == 1;
  dialog.endText = config.posEndText;
  dialog.maxSpacesText = std::to_string(config.posMaxSpaces);
  // Only the value 1 ticks either box, but any nonzero space mode selects skipping.
  dialog.skipMode = config.posSpaceMode != 0;
  ShowKeyword(config, dialog, 0);
}

void SwitchPosKeyword(jix& config, PosExtendedDialogState& dialog, int k) {
  if (k == dialog.currentKeyword || k < 0 || k >= kKeywordCount) return;
  StoreKeyword(config, dialog);
  ShowKeyword(config, dialog, k);
}

void AcceptPosExtendedDialog(jix& config, PosExtendedDialogState& dialog) {
  config.posLimit40 = dialog.limit40 ? 1 : 0;
  StoreText(config.posStartText, config.posStartLength, dialog.startText, kPosDefinitionWidth);
  config.posShowHeader = dialog.showHeader ? 1 : 0;
  StoreText(config.posEndText, config.posEndLength, dialog.endText, kPosDefinitionWidth);
  // A text of 35 becomes 20, and -3 becomes 0.
  config.posMaxSpaces = std::clamp(DecimalOr(dialog.maxSpacesText, 0), 0, kPosMaxSpaces);
  config.posSpaceMode = dialog.skipMode ? 1 : 0;
  StoreKeyword(config, dialog);
  // This reset must come after StoreKeyword, which writes into the slot currentKeyword names;
  // resetting first would put the shown keyword into slot 0.
  dialog.currentKeyword = 0;
}
