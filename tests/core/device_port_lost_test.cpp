#include <gtest/gtest.h>

#include <functional>

#include "device/protocol_states.h"
#include "device_fake_unit.h"

namespace devtest {
namespace {

constexpr const char* kPort = "/dev/ttyUSB0";
constexpr const char* kMenu = "PC Comport";

// The port under the link goes away as TSerial reports it: already closed.
struct PortLostFixture : ::testing::Test {
  LinkRig rig;
  ScriptedUnit unit;
  int decodes = 0;

  PortLostFixture() {
    rig.codec.decodeDeviceImage = [this](SetupState&) { ++decodes; };
    rig.hooks.zoneBits = [this] { return std::span<const uint8_t>(zones); };
    rig.hooks.scramblerBlock = [this] { return std::span<const uint8_t>(scrambler); };
    rig.Rebuild();
    unit.Attach(rig.port);
    for (size_t i = 0; i < unit.image.size(); ++i) unit.image[i] = static_cast<uint8_t>(i * 7 + 1);
  }

  bool Lose() {
    rig.port.active = false;
    return rig.link->PortLost(kPort, kMenu);
  }

  void ExpectEnded() {
    EXPECT_FALSE(rig.port.active);
    EXPECT_FALSE(rig.timer1.active);
    EXPECT_FALSE(rig.progress.visible);
    EXPECT_FALSE(rig.cursor.hourglass);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_EQ(rig.state.blockCounter, 0);
    EXPECT_EQ(rig.state.programPhase, 0);
    EXPECT_FALSE(rig.link->ExchangeInProgress());
  }

  std::vector<uint8_t> zones = std::vector<uint8_t>(210, 0x0F);
  std::vector<uint8_t> scrambler = std::vector<uint8_t>(8, 1);
};

TEST(PortLostMessage, NamesThePortAndWhereToChooseIt) {
  const std::string text = PortLostMessage("/dev/ttyUSB1", "PC serial port");
  EXPECT_NE(text.find("/dev/ttyUSB1"), std::string::npos);
  EXPECT_NE(text.find("\"PC serial port\""), std::string::npos);
  EXPECT_NE(text.find("cable"), std::string::npos);
}

// Every exchange that awaits a reply ends at once, whatever state it was in.
TEST_F(PortLostFixture, EndsEveryExchangeThatAwaitsAReplyWithTheMessage) {
  struct Case {
    const char* name;
    std::function<void()> start;
    size_t repliesBefore;
  };
  rig.state.CursorState.imageLoaded = 1;
  const Case cases[] = {
      {"programming, in the image blocks", [&] { rig.link->tt1Click(); }, 41},
      {"programming, at the settings switch", [&] { rig.link->tt1Click(); }, 257},
      {"read-back", [&] { rig.link->Einlesen1Click(); }, 40},
      {"info, after its first block", [&] { rig.link->JIXInfo1Click(); }, 1},
      {"clock", [&] { rig.link->QVXUhrsetzen1Click(); }, 0},
      {"video settings", [&] { rig.link->SendVideoSettings(); }, 0},
      {"zones write", [&] { rig.link->StartZoneWrite(); }, 1},
      {"zones read", [&] { rig.link->StartZoneRead(); }, 0},
      {"picture scan", [&] { rig.link->StartPictureScan(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.messages.clear();
    unit.pendingReplies.clear();
    unit.blocksToSend.clear();
    c.start();
    unit.Flush(rig, false, c.repliesBefore);
    ASSERT_TRUE(rig.timer1.active);
    EXPECT_TRUE(Lose());
    ExpectEnded();
    EXPECT_EQ(rig.messages, std::vector<std::string>{PortLostMessage(kPort, kMenu)});
  }
}

// The read-back lands in scratch buffers: nothing of a cut-short one is kept.
TEST_F(PortLostFixture, ACutShortReadBackLeavesTheImageAndTheModelAsTheyWere) {
  rig.state.DeviceImage.fill(0x5A);
  rig.state.SettingsBlock.fill(0x5B);
  rig.state.TextMask.fill(0x5C);
  rig.state.Config.sendEnabled = 7;
  rig.link->Einlesen1Click();
  unit.Flush(rig, false, 258);
  ASSERT_EQ(rig.state.blockCounter, 258);
  EXPECT_TRUE(Lose());
  ExpectEnded();
  for (uint8_t b : rig.state.DeviceImage) ASSERT_EQ(b, 0x5A);
  for (uint8_t b : rig.state.SettingsBlock) ASSERT_EQ(b, 0x5B);
  for (uint8_t b : rig.state.TextMask) ASSERT_EQ(b, 0x5C);
  EXPECT_EQ(rig.state.Config.sendEnabled, 7);
  EXPECT_EQ(rig.state.CursorState.imageLoaded, 0);
  EXPECT_EQ(decodes, 0);

  // A late block of the ended exchange changes nothing either.
  rig.port.active = true;
  rig.Deliver(Bytes(64, 0x11));
  EXPECT_EQ(rig.state.DeviceImage[0], 0x5A);

  unit.pendingReplies.clear();
  unit.blocksToSend.clear();
  rig.messages.clear();
  rig.port.active = false;
  rig.link->Einlesen1Click();
  unit.Flush(rig);
  EXPECT_TRUE(rig.messages.empty());
  EXPECT_TRUE(std::equal(unit.image.begin(), unit.image.end(), rig.state.DeviceImage.begin()));
  EXPECT_EQ(rig.state.CursorState.imageLoaded, 1);
  EXPECT_EQ(decodes, 1);
}

// The clock leaves the port open; an idle port that goes closes quietly.
TEST_F(PortLostFixture, AnIdleOpenPortClosesWithoutAMessage) {
  rig.link->QVXUhrsetzen1Click();
  unit.Flush(rig);
  ASSERT_TRUE(rig.port.active);
  ASSERT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_TRUE(Lose());
  ExpectEnded();
  EXPECT_TRUE(rig.messages.empty());
  EXPECT_EQ(rig.cursor.nudges, 0);
}

// Inside the drain of a request's start the rest of the start has yet to
// run: the loss waits until the start has returned, then ends it.
TEST_F(PortLostFixture, ALossDuringARequestsDrainIsTakenOnceTheRequestHasReturned) {
  int declined = 0;
  rig.pump.duringEvents = [&] {
    if (rig.state.ProtocolState == psReadBlock && !Lose()) ++declined;
  };
  rig.state.DeviceImage.fill(0x5A);
  rig.link->Einlesen1Click();
  rig.pump.duringEvents = nullptr;
  EXPECT_GT(declined, 0);
  EXPECT_TRUE(rig.progress.visible);
  EXPECT_TRUE(rig.messages.empty());
  EXPECT_TRUE(Lose());
  ExpectEnded();
  EXPECT_EQ(rig.messages, std::vector<std::string>{PortLostMessage(kPort, kMenu)});
  EXPECT_EQ(rig.state.DeviceImage[0], 0x5A);
}

// After the last acknowledgement the transfer is done: a loss in the wait
// before the port closes is taken afterwards, without a message.
TEST_F(PortLostFixture, ALossInTheWaitAfterAFinishedProgrammingIsQuiet) {
  rig.state.CursorState.imageLoaded = 1;
  int declined = 0;
  rig.pump.duringEvents = [&] {
    if (rig.state.blockCounter == 268 && !rig.timer1.active && !Lose()) ++declined;
  };
  rig.link->tt1Click();
  unit.Flush(rig);
  rig.pump.duringEvents = nullptr;
  EXPECT_GT(declined, 0);
  EXPECT_TRUE(Lose());
  ExpectEnded();
  EXPECT_TRUE(rig.messages.empty());
}

}  // namespace
}  // namespace devtest
