#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/unit.h"
#include "device/protocol_states.h"
#include "device_fakes.h"
#include "model/privacy_data.h"

// The privacy exchanges against the simulated unit in this process, with the
// tool's side bound to the privacy model as the window binds it.
namespace devtest {
namespace {

struct PrivacySim : ::testing::Test {
  LinkRig rig;
  unitsim::Unit unit;
  std::deque<uint8_t> wire;
  // Held by pointer so a test can swap in a fresh model; the hooks read tool at each call, so they
  // follow the swap.
  std::unique_ptr<PrivacyData> tool = std::make_unique<PrivacyData>();
  // The scrambler inputs CollectScramblerSettings reads when a write starts.
  ScramblerControls controls;
  int scansFinished = 0;

  PrivacySim() {
    rig.port.onSent = [this](const Bytes& bytes) { unit.receive(bytes, rig.time.now); };
    unit.onSend([this](std::span<const uint8_t> bytes) { wire.insert(wire.end(), bytes.begin(), bytes.end()); });
    // Runs when the write starts: the dialog inputs go into the scrambler block and the grid is
    // packed into ZoneBits, which the zoneBits hook then hands to the link.
    rig.hooks.collectZonesForWrite = [this] {
      CollectScramblerSettings(controls, tool->ScramblerBlock);
      PackZoneBits(tool->ZoneGrid, tool->ZoneBits);
    };
    rig.hooks.zoneBits = [this] { return std::span<const uint8_t>(tool->ZoneBits); };
    rig.hooks.scramblerBlock = [this] { return std::span<const uint8_t>(tool->ScramblerBlock); };
    rig.hooks.storeZoneBits = [this](std::span<const uint8_t, 210> b) {
      std::copy(b.begin(), b.end(), tool->ZoneBits.begin());
      // Unpacking on store is what lets the read be checked on the grid rather than on raw bytes.
      UnpackZoneBits(tool->ZoneBits, tool->ZoneGrid);
    };
    rig.hooks.storeScramblerBlock = [this](std::span<const uint8_t, 8> b) {
      std::copy(b.begin(), b.end(), tool->ScramblerBlock.begin());
    };
    rig.hooks.storeScanLine = [this](int line, std::span<const uint8_t, 352> b) {
      std::copy(b.begin(), b.end(), tool->ScanPicture[line].begin());
    };
    rig.hooks.scanFinished = [this] { ++scansFinished; };
    rig.Rebuild();
  }

  // Delivering makes the link send, the unit answers into wire again, so the loop runs until the
  // exchange produces no more output; byte by byte each delivery carries one byte and the link
  // must gather partial replies.
  void Run(bool byteByByte) {
    while (!wire.empty()) {
      const size_t n = byteByByte ? 1 : wire.size();
      Bytes piece(wire.begin(), wire.begin() + static_cast<ptrdiff_t>(n));
      wire.erase(wire.begin(), wire.begin() + static_cast<ptrdiff_t>(n));
      rig.Deliver(piece);
    }
  }
};

TEST_F(PrivacySim, WriteThenReadBringsBackAll48ColumnsAndTheCarriedBytes) {
  for (bool byteByByte : {false, true}) {
    SCOPED_TRACE(byteByByte ? "byte by byte" : "whole replies");
    tool = std::make_unique<PrivacyData>();
    tool->ZoneGrid[0][45] = 1;   // carried column: byte 5, 0x04
    tool->ZoneGrid[10][20] = 1;  // byte 62, 0x08
    tool->ZoneGrid[34][47] = 1;  // byte 209, 0x01
    // Bytes 3 and 6 (0x12, 0x34) come back unchanged in the unit's block below, while the other
    // six positions are set by CollectScramblerSettings from controls.
    tool->ScramblerBlock = {0, 0, 0, 0x12, 0, 0, 0x34, 0};
    controls.checkedMode = kScramblerTimer;
    controls.startTime = " 8:30";
    controls.stopTime = "17:05";
    controls.weekdays = {true, true, true, true, true, false, false};

    rig.link->StartZoneWrite();
    Run(byteByByte);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_TRUE(rig.messages.empty());
    unitsim::UnitMemory& m = unit.memory();
    for (size_t i = 0; i < m.zones.size(); ++i) {
      const uint8_t expected = i == 5 ? 0x04 : i == 62 ? 0x08 : i == 209 ? 0x01 : 0;
      EXPECT_EQ(m.zones[i], expected) << i;
    }
    EXPECT_EQ(m.scrambler, (std::array<uint8_t, 8>{0x01, 0x08, 0x1E, 0x12, 0x11, 0x05, 0x34, 0x3E}));

    const ZoneGridCells written = tool->ZoneGrid;
    // A fresh model, so the read has to fill every cell itself for the grid comparison to pass.
    tool = std::make_unique<PrivacyData>();
    rig.link->StartZoneRead();
    Run(byteByByte);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_EQ(tool->ZoneGrid, written);
    EXPECT_EQ(tool->ScramblerBlock, m.scrambler);
    EXPECT_TRUE(rig.messages.empty());
  }
}

TEST_F(PrivacySim, AScanCutShortAtLine100KeepsItsLinesAndFinishesNothing) {
  // The unit answers 100 lines and then goes silent, so Timer1 ends the scan 2000 ms later.
  unit.faults().stopAfterBlocks = 100;
  rig.link->StartPictureScan();
  Run(false);
  EXPECT_EQ(rig.state.blockCounter, 100);
  rig.time.advance(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_EQ(scansFinished, 0);
  EXPECT_FALSE(rig.progress.visible);
  const unitsim::UnitMemory& m = unit.memory();
  EXPECT_TRUE(std::equal(tool->ScanPicture[99].begin(), tool->ScanPicture[99].end(), m.scanPicture.begin() + 99 * 352));
  EXPECT_EQ(tool->ScanPicture[100], (std::array<uint8_t, 352>{}));
}

TEST_F(PrivacySim, AFullScanStoresEveryLineOnce) {
  rig.link->StartPictureScan();
  Run(false);
  EXPECT_EQ(scansFinished, 1);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  const unitsim::UnitMemory& m = unit.memory();
  // Each line is compared with its 352-byte slice of the unit's picture at line * 352.
  for (int line = 0; line < 280; ++line)
    ASSERT_TRUE(std::equal(tool->ScanPicture[line].begin(), tool->ScanPicture[line].end(),
                           m.scanPicture.begin() + line * 352))
        << line;
}

// Where an exchange switches its reply timer on while it runs, the window of
// the step before goes on: a reply 1,500 ms after one of 600 ms is too late.
TEST(PrivacyTimeOuts, TheWindowIsNotRestartedWhereTheTimerIsMerelySwitchedOn) {
  struct Case {
    const char* name;
    void (DeviceLink::*request)();
    Bytes first, second;
    int secondDelay;
    bool timesOut;
  };
  const Case cases[] = {
      {"write: zones acknowledged, then the timer command", &DeviceLink::StartZoneWrite, kAck, kAck, 1500, true},
      {"write: in time", &DeviceLink::StartZoneWrite, kAck, kAck, 1300, false},
      {"scan: start acknowledged, then line 1", &DeviceLink::StartPictureScan, kAck, Bytes(352, 9), 1500, true},
      {"scan: in time", &DeviceLink::StartPictureScan, kAck, Bytes(352, 9), 1300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRig rig;
    std::array<uint8_t, 210> zones{};
    rig.hooks.zoneBits = [&] { return std::span<const uint8_t>(zones); };
    rig.Rebuild();
    (rig.link.get()->*c.request)();
    // The zone write needs one acknowledgement first so the zones go out and a fresh window
    // starts; the 600 ms below count from there.
    if (c.request == &DeviceLink::StartZoneWrite) rig.Deliver(kAck);  // the zones go, with a fresh window
    const size_t sentBefore = rig.port.sent.size();
    rig.time.advance(600);
    rig.Deliver(c.first);
    ASSERT_GT(rig.port.sent.size(), sentBefore);
    // 600 + 1500 = 2100 ms runs past the 2000 ms window; 600 + 1300 = 1900 ms stays inside it.
    rig.time.advance(c.secondDelay);
    rig.Deliver(c.second);
    EXPECT_EQ(rig.timer1.fired, c.timesOut ? 1 : 0);
    EXPECT_EQ(!rig.messages.empty(), c.timesOut);
  }
}

TEST(PrivacyRefusals, NoPrivacyRequestTakesOverAFirmwareUpload) {
  struct Case {
    const char* name;
    void (DeviceLink::*request)();
  };
  const Case cases[] = {{"write", &DeviceLink::StartZoneWrite},
                        {"read", &DeviceLink::StartZoneRead},
                        {"scan", &DeviceLink::StartPictureScan}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRig rig;
    int collects = 0;
    rig.hooks.collectZonesForWrite = [&] { ++collects; };
    rig.Rebuild();
    // The rig is set up as a firmware upload under way: its state, threshold, block count, open
    // port, running timer and a 512-step progress window.
    rig.state.ProtocolState = psFirmwareAck;
    rig.state.ReplyThreshold = 1;
    rig.state.blockCounter = 17;
    rig.port.setActive(true);
    rig.timer1.start();
    rig.progress.showModeless(512, 17, "Firmware");
    (rig.link.get()->*c.request)();
    // A refused request sends nothing, leaves each of these values as set and does not collect
    // zones.
    EXPECT_TRUE(rig.port.sent.empty());
    EXPECT_EQ(rig.state.ProtocolState, psFirmwareAck);
    EXPECT_EQ(rig.state.ReplyThreshold, 1);
    EXPECT_EQ(rig.state.blockCounter, 17);
    EXPECT_EQ(rig.progress.max, 512);
    EXPECT_EQ(collects, 0);
  }
}

}  // namespace
}  // namespace devtest
