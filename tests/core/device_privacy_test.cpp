/*
 * Drives the zone write, zone read, picture scan and video-settings exchanges of DeviceLink
 * through a LinkRig, with every reply handed over by hand via rig.Deliver and time moved by
 * rig.time.advance. The fixture binds each hook the link calls to counters and recorded buffers,
 * so a test can see what the link asked for, what went out on rig.port.sent and what it stored.
 * Each test starts one request, then feeds replies step by step, checking protocol state, reply
 * threshold, the Timer1 deadline and the progress window between steps.
 */
#include <gtest/gtest.h>

#include <array>

#include "device/protocol_states.h"
#include "device_fakes.h"

// The privacy window's and the video dialog's exchanges, carried by the same
// receive handler. The replies are delivered by hand.
namespace devtest {
namespace {

struct PrivacyFixture : ::testing::Test {
  LinkRig rig;
  std::array<uint8_t, 210> zones{};
  // Mixed non-zero bytes, so the block on the wire can be told apart from a zero-filled one.
  std::array<uint8_t, 8> scrambler{1, 8, 30, 0, 17, 5, 0, 0x3E};
  // How often the link called collectZonesForWrite, scanFinished and fillVideoBlock; collects must
  // stay 0 wherever a request is refused.
  int collects = 0, finishes = 0, videoFills = 0;
  std::vector<int> linesStored;
  Bytes zonesStored, scramblerStored;

  PrivacyFixture() {
    // Values 3 to 212 fit a byte and differ from zero, so a sent zone block shows it came from
    // zoneBits.
    for (size_t i = 0; i < zones.size(); ++i) zones[i] = static_cast<uint8_t>(i + 3);
    rig.hooks.collectZonesForWrite = [this] { ++collects; };
    rig.hooks.zoneBits = [this] { return std::span<const uint8_t>(zones); };
    rig.hooks.scramblerBlock = [this] { return std::span<const uint8_t>(scrambler); };
    rig.hooks.storeZoneBits = [this](std::span<const uint8_t, 210> b) { zonesStored.assign(b.begin(), b.end()); };
    rig.hooks.storeScramblerBlock = [this](std::span<const uint8_t, 8> b) {
      scramblerStored.assign(b.begin(), b.end());
    };
    rig.hooks.storeScanLine = [this](int line, std::span<const uint8_t, 352> b) {
      EXPECT_EQ(b[0], static_cast<uint8_t>(line));
      linesStored.push_back(line);
    };
    rig.hooks.scanFinished = [this] { ++finishes; };
    // Only byte 0 is written; every other byte of the sent video block is whatever the transmit
    // buffer already held, which the video test checks against 0x99.
    rig.hooks.fillVideoBlock = [this](std::span<uint8_t, 64> t) {
      ++videoFills;
      t[0] = 0x42;
    };
    // The link is rebuilt after all hooks are assigned, the same order each fixture in these files
    // keeps.
    rig.Rebuild();
  }

  // Calls back() on the sent list, so it may only be used after at least one send.
  const Bytes& LastSent() { return rig.port.sent.back(); }
};

TEST_F(PrivacyFixture, ZoneWriteSendsZonesThenTheScramblerBlock) {
  rig.link->StartZoneWrite();
  EXPECT_EQ(collects, 1);
  EXPECT_EQ(LastSent(), Record("QVXSCRWRITExxx"));
  // The reply threshold is the awaited length minus one: 1 for the two-byte acknowledgement here,
  // 209 bytes short of a zone block is not enough, 7 for the eight-byte block, 351 for a 352-byte
  // scan line.
  EXPECT_EQ(rig.state.ReplyThreshold, 1);

  // 1500 ms stays inside the first 2000 ms window.
  rig.time.advance(1500);
  rig.Deliver(kAck);
  EXPECT_EQ(LastSent(), Bytes(zones.begin(), zones.end()));
  EXPECT_EQ(rig.state.ProtocolState, psZonesSentAck);
  const int64_t deadline = rig.time.now + 2000;  // a fresh time-out after the zones went
  EXPECT_EQ(rig.timer1.deadline, deadline);

  rig.time.advance(1000);
  rig.Deliver(kAck);
  EXPECT_EQ(LastSent(), Record("QVXTIMERWRITEx"));
  EXPECT_EQ(rig.state.ProtocolState, psTimerWriteAck);
  // Only 1000 ms of that window are left for the last acknowledgement.
  EXPECT_EQ(rig.timer1.deadline, deadline);  // started while running: the window goes on

  rig.Deliver(kAck);
  EXPECT_EQ(LastSent(), Bytes(scrambler.begin(), scrambler.end()));
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_FALSE(rig.timer1.active);
  EXPECT_TRUE(rig.port.active);
  EXPECT_TRUE(rig.messages.empty());
}

TEST_F(PrivacyFixture, AWrongReplyDuringTheZoneWriteRunsIntoTheTimeOut) {
  rig.link->StartZoneWrite();
  const size_t sent = rig.port.sent.size();
  // A reply other than kAck changes nothing and sends nothing; only the timer can end the
  // exchange.
  rig.Deliver(Bytes{0x1B, 0x15});
  EXPECT_EQ(rig.port.sent.size(), sent);
  EXPECT_EQ(rig.state.ProtocolState, psZoneWriteAck);
  rig.time.advance(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_FALSE(rig.port.active);
}

TEST_F(PrivacyFixture, ZoneReadTakesTwoHundredTenBytesThenEight) {
  rig.link->StartZoneRead();
  EXPECT_EQ(LastSent(), Record("QVXSCRREADxxxx"));
  Bytes zoneReply(210);
  for (size_t i = 0; i < zoneReply.size(); ++i) zoneReply[i] = static_cast<uint8_t>(250 - i);
  rig.Deliver(Bytes(zoneReply.begin(), zoneReply.begin() + 209));
  EXPECT_TRUE(zonesStored.empty());
  // The 209 bytes wait in the port's receive buffer until the 210th arrives.
  EXPECT_EQ(rig.port.rx.size(), 209u);
  rig.Deliver(Bytes(zoneReply.begin() + 209, zoneReply.end()));
  EXPECT_EQ(zonesStored, zoneReply);
  EXPECT_EQ(LastSent(), Record("QVXTIMERREADxx"));
  EXPECT_EQ(rig.state.ReplyThreshold, 7);
  EXPECT_EQ(rig.state.ProtocolState, psTimerData);
  EXPECT_TRUE(rig.timer1.active);

  const Bytes block{2, 0, 0, 0x12, 0, 0, 0x34, 0x7F};
  rig.Deliver(Bytes(block.begin(), block.begin() + 7));
  EXPECT_TRUE(scramblerStored.empty());
  rig.Deliver(Bytes(block.begin() + 7, block.end()));
  EXPECT_EQ(scramblerStored, block);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_FALSE(rig.timer1.active);
  EXPECT_TRUE(rig.port.active);
}

TEST_F(PrivacyFixture, PictureScanAsksForEachLineAndCountsItsCaption) {
  rig.progress.caption = "earlier";
  rig.link->StartPictureScan();
  EXPECT_EQ(rig.progress.max, 280);
  EXPECT_EQ(rig.progress.caption, "earlier");
  EXPECT_EQ(LastSent(), Record("QVXSCANSTARTxx"));
  const int64_t deadline = rig.timer1.deadline;
  rig.Deliver(kAck);
  EXPECT_EQ(LastSent(), Record("QVXSCANxxxxxxx"));
  EXPECT_EQ(rig.state.ProtocolState, psScanLine);
  EXPECT_EQ(rig.state.ReplyThreshold, 351);
  // The scan-start acknowledgement does not restart the window; each scan line after it does.
  EXPECT_EQ(rig.timer1.deadline, deadline);  // the request's window goes on

  for (int line = 0; line < 280; ++line) {
    rig.time.advance(100);
    rig.Deliver(Bytes(352, static_cast<uint8_t>(line)));
    if (line < 279) {
      EXPECT_EQ(rig.timer1.deadline, rig.time.now + 2000);
      EXPECT_EQ(rig.progress.caption, rig.Msg(msgScanLine) + std::to_string(line + 1));
    }
  }
  EXPECT_EQ(linesStored.size(), 280u);
  EXPECT_EQ(linesStored.back(), 279);
  EXPECT_EQ(rig.progress.positions.back(), 279);
  EXPECT_EQ(rig.progress.captions.back(), rig.Msg(msgScanLine) + "279");
  // One request after the start acknowledgement plus one after each of the first 279 lines makes
  // 280.
  EXPECT_EQ(std::count(rig.port.sent.begin(), rig.port.sent.end(), Record("QVXSCANxxxxxxx")), 280);
  EXPECT_FALSE(rig.progress.visible);
  EXPECT_FALSE(rig.timer1.active);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(rig.port.active);
  EXPECT_TRUE(rig.messages.empty());
}

// "write" fills neither the scrambler block nor the zone bytes then.
TEST_F(PrivacyFixture, APortThatWillNotOpenStartsNoPrivacyExchange) {
  const struct {
    const char* name;
    void (DeviceLink::*request)();
  } cases[] = {
      {"write", &DeviceLink::StartZoneWrite},
      {"read", &DeviceLink::StartZoneRead},
      {"scan", &DeviceLink::StartPictureScan},
  };
  rig.port.failOpen = true;
  // Sentinel values, so any write to the state by a refused request would show.
  rig.state.ProtocolState = 42;
  rig.state.ReplyThreshold = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.messages.clear();
    (rig.link.get()->*c.request)();
    EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgPortFailed)});
    EXPECT_TRUE(rig.port.sent.empty());
    EXPECT_EQ(collects, 0);
    EXPECT_EQ(rig.state.ProtocolState, 42);
    EXPECT_EQ(rig.state.ReplyThreshold, 5);
    EXPECT_FALSE(rig.timer1.active);
    EXPECT_EQ(rig.progress.shows, 0);
  }
}

TEST_F(PrivacyFixture, VideoBlockIsBuiltWhenTheUnitAcknowledges) {
  rig.state.TransmitBuffer.fill(0x99);
  rig.link->SendVideoSettings();
  EXPECT_EQ(LastSent(), Record("QVXFLASHVIDEOx"));
  EXPECT_EQ(rig.pump.calls, 0);  // no drain
  EXPECT_EQ(videoFills, 0);
  rig.Deliver(kAck);
  EXPECT_EQ(videoFills, 1);
  // 64 bytes of 0x99 with byte 0 replaced by the hook's 0x42.
  Bytes expected(64, 0x99);
  expected[0] = 0x42;
  EXPECT_EQ(LastSent(), expected);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_FALSE(rig.timer1.active);
  EXPECT_TRUE(rig.port.active);
}

TEST_F(PrivacyFixture, AWrongVideoReplySendsNothingAndTimesOut) {
  rig.link->SendVideoSettings();
  rig.time.advance(500);
  rig.Deliver(Bytes{0x1B, 0x15});
  EXPECT_EQ(rig.port.sent.size(), 1u);
  // Unlike the zone write, the wrong reply returns the state to idle, yet Timer1 keeps running.
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  rig.time.advance(1499);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(1);
  // The window counts from the request: 500 + 1499 = 1999 ms is still quiet, 2000 ms fires the
  // time-out.
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_EQ(videoFills, 0);
}

}  // namespace
}  // namespace devtest
