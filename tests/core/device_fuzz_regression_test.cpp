#include <gtest/gtest.h>

#include <array>

#include "device/protocol_states.h"
#include "device_fakes.h"

namespace devtest {
namespace {

// Between the zone bits and the timer read the link drains the port with
// Timer1 off. A menu click handled in that drain used to be let in, and the
// zone read then carried on over the new request's state.
TEST(DeviceFuzzRegression, NoRequestTakesOverTheZoneReadWhileItDrains) {
  struct Case {
    const char* name;
    void (DeviceLink::*request)();
  };
  const Case cases[] = {
      {"program", &DeviceLink::tt1Click},          {"read-back", &DeviceLink::Einlesen1Click},
      {"info", &DeviceLink::JIXInfo1Click},        {"clock", &DeviceLink::QVXUhrsetzen1Click},
      {"video", &DeviceLink::SendVideoSettings},   {"zone write", &DeviceLink::StartZoneWrite},
      {"scan", &DeviceLink::StartPictureScan},     {"port dialog", &DeviceLink::RS2321Click},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRig rig;
    rig.state.CursorState.imageLoaded = 1;
    bool storedScrambler = false;
    rig.hooks.storeScramblerBlock = [&](std::span<const uint8_t, 8>) { storedScrambler = true; };
    rig.Rebuild();
    rig.link->StartZoneRead();
    ASSERT_EQ(rig.port.sent.size(), 1u);

    bool clicked = false;
    rig.pump.duringEvents = [&] {
      if (clicked) return;
      clicked = true;
      EXPECT_TRUE(rig.link->ExchangeInProgress());
      (rig.link.get()->*c.request)();
    };
    rig.Deliver(Bytes(210, 0x5A));

    ASSERT_TRUE(clicked);
    EXPECT_EQ(rig.state.ProtocolState, psTimerData);
    EXPECT_EQ(rig.state.ReplyThreshold, kAwaitScramblerBlock);
    ASSERT_EQ(rig.port.sent.size(), 2u);
    EXPECT_EQ(rig.port.sent[1], Record("QVXTIMERREADxx"));
    EXPECT_FALSE(rig.progress.visible);
    EXPECT_EQ(rig.port.closes, 0);

    rig.Deliver(Bytes(8, 0x11));
    EXPECT_TRUE(storedScrambler);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_FALSE(rig.link->ExchangeInProgress());
  }
}

// Between the zone write's acknowledgements the link drains the port. Replies
// that came in that drain used to be handled by a nested call of the receive
// handler: they carried the zone write to its end, a fuse command was let in,
// and the outer call then sent the timer record over the fuse command's state.
TEST(DeviceFuzzRegression, RepliesInAZoneWriteDrainAreDroppedAndNoRequestGetsIn) {
  LinkRig rig;
  const std::array<uint8_t, 210> zones{};
  const std::array<uint8_t, 8> scrambler{};
  rig.hooks.zoneBits = [&] { return std::span<const uint8_t>(zones); };
  rig.hooks.scramblerBlock = [&] { return std::span<const uint8_t>(scrambler); };
  rig.Rebuild();
  rig.link->StartZoneWrite();
  rig.Deliver(kAck);
  ASSERT_EQ(rig.state.ProtocolState, psZonesSentAck);

  bool clicked = false;
  rig.pump.duringEvents = [&] {
    if (clicked) return;
    clicked = true;
    rig.Deliver(kAck);
    rig.Deliver(kAck);
    rig.link->Button2Click();
  };
  rig.Deliver(kAck);

  ASSERT_TRUE(clicked);
  ASSERT_EQ(rig.port.sent.size(), 3u);
  EXPECT_EQ(rig.port.sent[2], Record("QVXTIMERWRITEx"));
  EXPECT_EQ(rig.state.ProtocolState, psTimerWriteAck);
  EXPECT_TRUE(rig.timer1.active);
  rig.Deliver(kAck);
  EXPECT_EQ(rig.port.sent.back(), Bytes(scrambler.begin(), scrambler.end()));
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
}

}  // namespace
}  // namespace devtest
