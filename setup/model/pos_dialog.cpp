/*
 * Moves the point-of-sale settings record to and from its dialog. kLists ties each list to one
 * byte of PosSettingsRecord through a member pointer, so filling and storing share one table whose
 * order matches PosDialogValues::positions. A list position is its byte minus that list's first
 * value.
 */
#include "model/pos_dialog.h"

#include "model/config.h"
#include "model/whole_number.h"
#include "model/settings_lists.h"

namespace {

// Each list: the byte it edits and what its first entry stands for.
struct PosList {
  uint8_t PosSettingsRecord::*member;
  int firstValue;
  int count;
};

constexpr std::array<PosList, 6> kLists{{
    {&PosSettingsRecord::firstLine, 1, static_cast<int>(kPosLineEntries.size())},
    {&PosSettingsRecord::lineCount, 1, static_cast<int>(kPosLineEntries.size())},
    {&PosSettingsRecord::lineDirection, 0, static_cast<int>(kPosDirectionEntries.size())},
    {&PosSettingsRecord::background, 0, static_cast<int>(kPosBackgroundEntries.size())},
    {&PosSettingsRecord::transparency, 1, static_cast<int>(kPosTransparencyEntries.size())},
    {&PosSettingsRecord::colour, 0, static_cast<int>(kPosColourEntries.size())},
}};

constexpr int kLastLine = 16;

}  // namespace

PosDialogValues FillPosDialog(const PosSettingsRecord& pos) {
  PosDialogValues values;
  values.tillText = std::to_string(pos.tillNumber);
  for (size_t i = 0; i < kLists.size(); ++i)
    values.positions[i] = ListPosition(pos.*kLists[i].member - kLists[i].firstValue, kLists[i].count);
  return values;
}

PosDialogCheck CheckPosDialog(const PosDialogValues& values) {
  const int32_t till = DecimalOr(values.tillText, -1);
  if (till < 0 || till > kTillNumberMax) return PosDialogCheck::Ignored;
  if (values.positions[0] + values.positions[1] >= kLastLine) return PosDialogCheck::LinesPastBottom;
  return PosDialogCheck::Passed;
}

void StorePosDialog(PosSettingsRecord& pos, const PosDialogValues& values) {
  // There is no range check here; the till text fits a byte only because CheckPosDialog limited it
  // to 0..99 first.
  pos.tillNumber = static_cast<uint8_t>(DecimalOr(values.tillText, 0));
  for (size_t i = 0; i < kLists.size(); ++i) {
    const PosList& list = kLists[i];
    if (ListPosition(values.positions[i], list.count) >= 0)
      pos.*list.member = static_cast<uint8_t>(values.positions[i] + list.firstValue);
  }
}
