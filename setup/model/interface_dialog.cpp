/*
 * Moves the handshake, data-format and baud-rate list positions between the configuration and the
 * interface dialog. ListPosition's result decides whether a position lies in its list.
 */
#include "model/interface_dialog.h"

#include "model/config.h"
#include "model/settings_lists.h"

namespace {

void StorePosition(int32_t& member, int position, int count) {
  // A position that ListPosition rejects leaves the member unchanged.
  if (ListPosition(position, count) >= 0) member = position;
}

}  // namespace

InterfaceDialogValues FillInterfaceDialog(const jix& config) {
  return {ListPosition(config.handshakeIndex, kHandshakeEntries.size()),
          ListPosition(config.dataFormatIndex, kDataFormatEntries.size()),
          ListPosition(config.baudIndex, kBaudEntries.size())};
}

void AcceptInterfaceDialog(jix& config, const InterfaceDialogValues& values) {
  StorePosition(config.handshakeIndex, values.handshake, kHandshakeEntries.size());
  StorePosition(config.dataFormatIndex, values.dataFormat, kDataFormatEntries.size());
  StorePosition(config.baudIndex, values.baud, kBaudEntries.size());
}
