/*
 * Tests the network dialog: the text check, filling from the stored config and storing back.
 * NetworkDialogPasses and StoreNetworkDialog take a flag for whether the net-mask row is shown.
 * When the row is hidden, the mask texts neither fail the check nor get stored.
 */
#include "model/network_dialog.h"

#include <gtest/gtest.h>

#include "model/setup_state.h"

namespace {

NetworkDialogValues Typed(const char* octet, const char* port, const char* maskOctet) {
  // The other address and mask octets are fixed, valid texts, so each case's result rests only on
  // the three texts passed in.
  return {{"192", "168", "1", octet}, port, {"255", "255", maskOctet, "0"}};
}

struct NetworkCase {
  const char* octet;
  const char* port;
  const char* maskOctet;
  bool passesWithMask;
  bool passesWithoutMask;
};

class NetworkCheck : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkCheck, OctetsAndPortWithinTheirRanges) {
  const NetworkCase& c = GetParam();
  // Each case runs with the mask row shown and with it hidden, and only the mask-octet cases give
  // different results.
  EXPECT_EQ(NetworkDialogPasses(Typed(c.octet, c.port, c.maskOctet), true), c.passesWithMask);
  EXPECT_EQ(NetworkDialogPasses(Typed(c.octet, c.port, c.maskOctet), false), c.passesWithoutMask);
}

// Octets pass from 0 to 255 and ports from 0 to 9999; a leading zero as in "010" is accepted,
// while empty, non-numeric and negative texts fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, NetworkCheck,
    ::testing::Values(NetworkCase{"0", "0", "0", true, true}, NetworkCase{"255", "9999", "255", true, true},
                      NetworkCase{"010", "80", "0", true, true}, NetworkCase{"256", "80", "0", false, false},
                      NetworkCase{"", "80", "0", false, false}, NetworkCase{"abc", "80", "0", false, false},
                      NetworkCase{"-1", "80", "0", false, false}, NetworkCase{"1", "10000", "0", false, false},
                      NetworkCase{"1", "-5", "0", false, false}, NetworkCase{"1", "", "0", false, false},
                      // a net-mask octet counts only while its row is shown
                      NetworkCase{"1", "80", "999", false, true}, NetworkCase{"1", "80", "-1", false, true},
                      NetworkCase{"1", "80", "", false, true}));

TEST(NetworkDialog, OpensWithTheStoredValuesTheNetMaskIncluded) {
  SetupState state;
  state.Config.ipAddress = {10, 0, 0, 7};
  state.Config.netMask = {255, 255, 0, 999};
  state.Config.ipPort = 10000;
  // The dialog shows the stored mask even with its out-of-range 999, so the shown values fail the
  // check while the mask row is visible.
  const NetworkDialogValues shown = FillNetworkDialog(state.Config);
  EXPECT_EQ(shown.ip, (std::array<std::string, 4>{"10", "0", "0", "7"}));
  EXPECT_EQ(shown.mask, (std::array<std::string, 4>{"255", "255", "0", "999"}));
  EXPECT_EQ(shown.port, "10000");
  EXPECT_FALSE(NetworkDialogPasses(shown, true));
}

TEST(NetworkDialog, StoresAddressPortAndPortBytesAndShowsTheTypedTexts) {
  SetupState state;
  state.Config.netMask = {1, 2, 3, 4};
  // Port 8080 is stored whole and also as the two port bytes 80 and 80; with the row shown, the
  // mask {1, 2, 3, 4} is replaced by the typed one.
  StoreNetworkDialog(state, Typed("010", "8080", "128"), true);
  EXPECT_EQ(state.Config.ipAddress, (Arr<int32_t, 4>{192, 168, 1, 10}));
  EXPECT_EQ(state.Config.netMask, (Arr<int32_t, 4>{255, 255, 128, 0}));
  EXPECT_EQ(state.Config.ipPort, 8080);
  EXPECT_EQ(state.PortBytes, (std::array<uint8_t, 2>{80, 80}));
  // The label keeps the text as typed, so "010" stays in it while the stored octet is 10.
  EXPECT_EQ(state.labels.Label32, "192.168.1.010");
  EXPECT_EQ(state.labels.Label34, "8080");
}

TEST(NetworkDialog, AHiddenNetMaskRowKeepsTheNetMask) {
  SetupState state;
  state.Config.netMask = {255, 255, 0, 999};
  // Port 5 gives the port bytes 0 and 5; the hidden row leaves even an out-of-range mask
  // untouched.
  StoreNetworkDialog(state, Typed("1", "5", "77"), false);
  EXPECT_EQ(state.Config.netMask, (Arr<int32_t, 4>{255, 255, 0, 999}));
  EXPECT_EQ(state.PortBytes, (std::array<uint8_t, 2>{0, 5}));
}

}  // namespace
