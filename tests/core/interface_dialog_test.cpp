/*
 * Checks how the interface dialog maps the three stored list positions of a jix configuration in
 * both directions. FillInterfaceDialog shows a stored position, or -1 when that position lies
 * outside its list. AcceptInterfaceDialog writes a chosen position back only when it lies inside
 * its list. Taken together, the cases treat 0–1, 0–4 and 0–9 as the handshake, data format and
 * baud positions.
 */
#include "model/interface_dialog.h"

#include <gtest/gtest.h>

#include "model/config.h"

namespace {

TEST(InterfaceDialog, OpensOnTheStoredPositionsAndNoEntryForOneOutsideItsList) {
  jix config{};
  config.handshakeIndex = 1;
  config.dataFormatIndex = 4;
  config.baudIndex = 9;
  InterfaceDialogValues shown = FillInterfaceDialog(config);
  EXPECT_EQ(shown.handshake, 1);
  EXPECT_EQ(shown.dataFormat, 4);
  EXPECT_EQ(shown.baud, 9);

  config.handshakeIndex = 2;  // as a configuration file can bring it
  // Handshake 2, data format -1 and baud 12 each lie outside their list, so all three come back as
  // -1.
  config.dataFormatIndex = -1;
  config.baudIndex = 12;
  shown = FillInterfaceDialog(config);
  EXPECT_EQ(shown.handshake, -1);
  EXPECT_EQ(shown.dataFormat, -1);
  EXPECT_EQ(shown.baud, -1);
}

struct InterfaceCase {
  InterfaceDialogValues chosen;
  int32_t handshake, dataFormat, baud;
};

class InterfaceAccept : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceAccept, StoresOnlyPositionsInsideTheLists) {
  jix config{};
  config.handshakeIndex = 1;
  config.dataFormatIndex = 2;
  config.baudIndex = 3;
  AcceptInterfaceDialog(config, GetParam().chosen);
  EXPECT_EQ(config.handshakeIndex, GetParam().handshake);
  EXPECT_EQ(config.dataFormatIndex, GetParam().dataFormat);
  EXPECT_EQ(config.baudIndex, GetParam().baud);
}

// The last case mixes the rules: handshake 0 is stored, data format -1 keeps the member's 2, and
// baud 8 is stored.
INSTANTIATE_TEST_SUITE_P(Selections, InterfaceAccept,
                         ::testing::Values(InterfaceCase{{0, 0, 0}, 0, 0, 0}, InterfaceCase{{1, 4, 9}, 1, 4, 9},
                                           // no entry selected, or a position past the end: the member stays
                                           InterfaceCase{{-1, -1, -1}, 1, 2, 3}, InterfaceCase{{2, 5, 10}, 1, 2, 3},
                                           InterfaceCase{{0, -1, 8}, 0, 2, 8}));

}  // namespace
