/*
 * Tests the service requests: device info, clock setting, character set and firmware uploads,
 * fuses, failed port opens and the port dialog. The fixture creates a temporary folder per test,
 * answers the file dialog with chosenFile, and repeats the menu handlers that load a file before
 * passing its bytes to the link. A ScriptedUnit records what the link sends. The rig's clock
 * drives time-outs and the delayed info dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "device/protocol_states.h"
#include "device_fake_unit.h"
#include "files/service_files.h"

namespace devtest {
namespace {

namespace fs = std::filesystem;

struct ServiceFixture : ::testing::Test {
  LinkRig rig;
  ScriptedUnit unit;
  // The process id and test name keep concurrent runs and different tests out of each other's
  // folders; the destructor removes the folder.
  fs::path dir = fs::temp_directory_path() /
                 ("qvx_device_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::optional<std::string> chosenFile;

  ServiceFixture() {
    fs::create_directories(dir);
    unit.Attach(rig.port);
    // The dialog ignores its arguments and returns chosenFile; an empty optional acts as a
    // cancelled dialog.
    rig.state.ui.openFile = [this](const std::string&, const std::string&) { return chosenFile; };
  }
  ~ServiceFixture() override { fs::remove_all(dir); }

  std::string WriteFile(const std::string& name, size_t size, uint8_t seed) {
    const fs::path path = dir / name;
    std::ofstream out(path, std::ios::binary);
    // Byte i is (seed + 3i) mod 256. With seed 9, byte 3583 is 10758 mod 256 = 6.
    for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(static_cast<uint8_t>(seed + i * 3)));
    return path.string();
  }

  // What the main window's menu items do: choose and read the file, then
  // hand its bytes to the link.
  void Zeichensatzladen1Click() {
    // No file is chosen while an exchange runs, and the link is called only when the file was
    // accepted.
    if (!rig.link->ExchangeInProgress() && ChooseCharsetFile(rig.state)) rig.link->SendCharset(rig.state.CharsetBuffer);
  }
  void Firmware1Click() {
    if (!rig.link->ExchangeInProgress() && ChooseFirmwareFile(rig.state)) rig.link->SendFirmware(rig.state.FirmwareBuffer);
  }

  // Keeps only 64-byte sends, which drops the 15-byte record.
  std::vector<Bytes> BlocksSent() {
    std::vector<Bytes> blocks;
    for (const Bytes& b : unit.received)
      if (b.size() == 64) blocks.push_back(b);
    return blocks;
  }
};

TEST_F(ServiceFixture, InfoShowsNameAndDateAfterTwoHundredMilliseconds) {
  const char name[] = "abc.qvx";
  // The name starts at settings offset 16. Bytes 48 to 52 are day, month, year, hour and minute,
  // shown as "05.03.10  14:07".
  std::copy(name, name + 7, unit.settings.begin() + 16);
  unit.settings[48] = 5, unit.settings[49] = 3, unit.settings[50] = 10;
  unit.settings[51] = 14, unit.settings[52] = 7;
  rig.link->JIXInfo1Click();
  unit.Flush(rig);
  EXPECT_EQ(unit.received, (std::vector<Bytes>{Record("EEPROMREADxxxx"), kAck, kAck}));
  EXPECT_EQ(rig.info.name, "abc.qvx");
  EXPECT_EQ(rig.info.date, "05.03.10  14:07");
  EXPECT_FALSE(rig.port.active);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_EQ(rig.info.shown, 0);
  // The dialog appears on timer2 exactly 200 ms after the exchange ends: not at 199, yes at 200.
  rig.time.advance(199);
  EXPECT_EQ(rig.info.shown, 0);
  rig.time.advance(1);
  EXPECT_EQ(rig.info.shown, 1);
  EXPECT_FALSE(rig.timer2.active);
  EXPECT_TRUE(rig.messages.empty());
}

TEST_F(ServiceFixture, InfoNameWithoutZeroWithinTwentyBytesShowsTwenty) {
  // 32 bytes with no zero byte still give a name of only 20 characters.
  std::fill(unit.settings.begin() + 16, unit.settings.begin() + 48, 'N');
  rig.link->JIXInfo1Click();
  unit.Flush(rig);
  EXPECT_EQ(rig.info.name, std::string(20, 'N'));
}

TEST_F(ServiceFixture, FailedInfoLeavesTheDialogAlone) {
  unit.silent = true;
  rig.link->JIXInfo1Click();
  rig.time.advance(3000);
  // The dialog keeps its initial dashes and is never shown.
  EXPECT_EQ(rig.info.name, "----------------------");
  EXPECT_EQ(rig.info.shown, 0);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
}

TEST_F(ServiceFixture, ClockBlockCarriesTheTimeOfTheAcknowledgement) {
  rig.state.TransmitBuffer.fill(0xAB);
  rig.clock.value = MakeTm(1, 1, 2020, 0, 0, 0);
  rig.link->QVXUhrsetzen1Click();
  // The click does not read the clock. The block carries the time read when the acknowledgement
  // arrives (day, month, two-digit year, hour, minute, second).
  EXPECT_EQ(rig.clock.calls, 0);
  rig.clock.value = MakeTm(28, 11, 2024, 9, 5, 59);
  unit.Flush(rig);
  ASSERT_EQ(unit.received.size(), 2u);
  EXPECT_EQ(unit.received[0], Record("TIMEQVXxxxxxxx"));
  Bytes expected = B("281124090559");
  // Past the 12 digits, the rest of the 64-byte block is whatever TransmitBuffer held.
  expected.resize(64, 0xAB);
  EXPECT_EQ(unit.received[1], expected);
  // Unlike info and read-back, the clock exchange leaves the port open.
  EXPECT_TRUE(rig.port.active);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_FALSE(rig.timer1.active);
  EXPECT_EQ(rig.progress.shows, 0);
}

TEST_F(ServiceFixture, ClockIgnoresAWrongReplyUntilTheTimeOut) {
  rig.link->QVXUhrsetzen1Click();
  unit.pendingReplies.clear();
  // Neither byte is an acknowledgement, so nothing is sent and the timer keeps running until 2000
  // ms.
  rig.Deliver(Bytes{0x1B, 0x15});
  EXPECT_EQ(unit.received.size(), 1u);
  EXPECT_TRUE(rig.timer1.active);
  rig.time.advance(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
}

struct UploadCase {
  const char* name;
  size_t fileSize;
  bool sent;
  int blocks;
};

TEST_F(ServiceFixture, CharacterSetFilesOfExactlyTheRightLengthAreSent) {
  // Only 3584 bytes (56 blocks of 64) is accepted; one byte either way is refused silently.
  const UploadCase cases[] = {{"short.zsz", 3583, false, 0}, {"long.zsz", 3585, false, 0},
                              {"right.zsz", 3584, true, 56}};
  for (const UploadCase& c : cases) {
    SCOPED_TRACE(c.name);
    unit.received.clear();
    rig.state.CharsetBuffer.fill(0xCC);
    chosenFile = WriteFile(c.name, c.fileSize, 9);
    Zeichensatzladen1Click();
    unit.Flush(rig);
    EXPECT_TRUE(rig.messages.empty());
    if (!c.sent) {
      EXPECT_TRUE(unit.received.empty());
      // A refused file leaves the old buffer in place.
      EXPECT_EQ(rig.state.CharsetBuffer[0], 0xCC);
      continue;
    }
    EXPECT_EQ(unit.received.front(), Record("QVXFLASHFONTxx"));
    const auto blocks = BlocksSent();
    ASSERT_EQ(blocks.size(), 56u);
    EXPECT_EQ(blocks[0][0], 9);
    // The last byte of block 55 is file byte 3583: (9 + 10749) mod 256 = 6.
    EXPECT_EQ(blocks[55][63], static_cast<uint8_t>(9 + 3583 * 3));
    EXPECT_EQ(rig.progress.max, 56);
    EXPECT_EQ(rig.progress.captions.back(), rig.Msg(msgCharsetBlock) + "56");
    EXPECT_FALSE(rig.port.active);
    EXPECT_FALSE(rig.progress.visible);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
  }
}

TEST_F(ServiceFixture, FirmwareIsPaddedWithZerosAndSentAsFiveHundredTwelveBlocks) {
  // Files up to 32767 bytes are sent; 32768 is refused.
  const UploadCase cases[] = {{"max.ldr", 32767, true, 512}, {"small.ldr", 1000, true, 512},
                              {"toolong.ldr", 32768, false, 0}};
  for (const UploadCase& c : cases) {
    SCOPED_TRACE(c.name);
    unit.received.clear();
    rig.state.FirmwareBuffer.fill(0xAA);
    chosenFile = WriteFile(c.name, c.fileSize, 1);
    Firmware1Click();
    unit.Flush(rig);
    EXPECT_TRUE(rig.messages.empty());
    if (!c.sent) {
      EXPECT_TRUE(unit.received.empty());
      // The old firmware is gone even though this file was refused.
      EXPECT_EQ(std::count(rig.state.FirmwareBuffer.begin(), rig.state.FirmwareBuffer.end(), 0), 32768);
      continue;
    }
    const auto blocks = BlocksSent();
    ASSERT_EQ(blocks.size(), 512u);
    EXPECT_EQ(unit.received.front(), Record("QVXFLASHFIRMxx"));
    Bytes all;
    for (const Bytes& b : blocks) all.insert(all.end(), b.begin(), b.end());
    EXPECT_EQ(all[c.fileSize - 1], static_cast<uint8_t>(1 + (c.fileSize - 1) * 3));
    // The buffer is 32768 bytes (512 × 64). For the 1000-byte file, the last 31768 bytes sent are
    // zeros.
    EXPECT_EQ(std::count(all.begin() + static_cast<ptrdiff_t>(c.fileSize), all.end(), 0),
              static_cast<ptrdiff_t>(32768 - c.fileSize));
    EXPECT_EQ(rig.progress.max, 512);
    EXPECT_FALSE(rig.port.active);
  }
}

TEST_F(ServiceFixture, AnUploadEndsWithAOneSecondWaitBeforeThePortCloses) {
  chosenFile = WriteFile("font.zsz", 3584, 0);
  Zeichensatzladen1Click();
  rig.progress.captions.clear();
  // One reply is left pending: the acknowledgement of the last block.
  unit.Flush(rig, false, 56);  // the record and blocks 1 to 55 acknowledged
  ASSERT_EQ(unit.pendingReplies.size(), 1u);
  EXPECT_EQ(rig.state.blockCounter, 56);
  EXPECT_TRUE(rig.progress.visible);

  bool endStateDuringWait = true;
  // During the closing wait the port stays open, the timer is off, the window is hidden and the
  // state is psCharsetAck.
  rig.pump.duringEvents = [&] {
    endStateDuringWait = endStateDuringWait && rig.port.active && !rig.timer1.active &&
                         !rig.progress.visible && rig.state.ProtocolState == psCharsetAck;
  };
  const int64_t before = rig.time.now;
  unit.Flush(rig);
  EXPECT_TRUE(endStateDuringWait);
  EXPECT_GT(rig.time.now - before, 1000);
  EXPECT_FALSE(rig.port.active);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_EQ(rig.state.blockCounter, 0);
  // Captions 1 to 56 as the blocks go; the bar reaches 56 with the last acknowledgement.
  ASSERT_EQ(rig.progress.captions.size(), 56u);
  EXPECT_EQ(rig.progress.captions.front(), rig.Msg(msgCharsetBlock) + "1");
  EXPECT_EQ(rig.progress.positions.back(), 56);
  // 57 positions, ending at 56.
  EXPECT_EQ(rig.progress.positions.size(), 57u);
  EXPECT_TRUE(rig.messages.empty());
}

TEST_F(ServiceFixture, EachInfoBlockIsAcknowledgedWithAFreshTimeOut) {
  unit.silent = true;
  rig.link->JIXInfo1Click();
  // Delivering a block at 1500 ms restarts the timer, so the time-out comes at 3500 ms rather than
  // 2000.
  rig.time.advance(1500);
  rig.Deliver(Bytes(64, 'A'));
  EXPECT_EQ(unit.received.back(), kAck);
  EXPECT_EQ(rig.state.ProtocolState, psInfoBlock);
  EXPECT_TRUE(rig.port.active);
  rig.time.advance(1999);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(1);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  // The info exchange never shows the progress window, so it must not close it.
  EXPECT_EQ(rig.progress.closes, 0);  // never shown, so not closed either
  EXPECT_EQ(rig.info.shown, 0);
}

TEST_F(ServiceFixture, AFileThatCannotBeReadSendsNothing) {
  chosenFile = (dir / "missing.zsz").string();
  Zeichensatzladen1Click();
  chosenFile = (dir / "missing.ldr").string();
  Firmware1Click();
  // A missing file, a folder and a cancelled dialog each send nothing, show no message and never
  // open the port.
  chosenFile = dir.string();  // a folder opens but cannot be read
  Zeichensatzladen1Click();
  Firmware1Click();
  chosenFile.reset();
  Firmware1Click();
  EXPECT_TRUE(unit.received.empty());
  EXPECT_TRUE(rig.messages.empty());
  EXPECT_EQ(rig.port.opens, 0);
}

TEST_F(ServiceFixture, AWrongReplyDuringAnUploadIsIgnoredUntilTheTimeOut) {
  chosenFile = WriteFile("font.zsz", 3584, 0);
  Zeichensatzladen1Click();
  // The upload is stopped after four replies before the wrong reply arrives.
  unit.Flush(rig, false, 4);
  unit.pendingReplies.clear();
  const size_t sent = unit.received.size();
  rig.Deliver(Bytes{0x1B, 0x15});
  EXPECT_EQ(unit.received.size(), sent);
  EXPECT_TRUE(rig.port.active);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_FALSE(rig.port.active);
  EXPECT_FALSE(rig.progress.visible);
}

TEST_F(ServiceFixture, TheFuseCommandAwaitsNothing) {
  rig.link->SetAVRFuses1Click();
  EXPECT_EQ(unit.received, std::vector<Bytes>{Record("FUSESETQVXxxxx")});
  EXPECT_FALSE(rig.timer1.active);
  // The acknowledgement is read off the port and ignored. No timer means no time-out message even
  // after 5000 ms, and the port stays open.
  rig.Deliver(kAck);
  EXPECT_TRUE(rig.port.rx.empty());
  rig.time.advance(5000);
  EXPECT_TRUE(rig.messages.empty());
  EXPECT_TRUE(rig.port.active);
}

struct FailedOpenCase {
  const char* name;
  std::function<void()> request;
  MessageId message;
};

TEST_F(ServiceFixture, APortThatWillNotOpenShowsTheRequestsMessageOnly) {
  chosenFile = WriteFile("ok.zsz", 3584, 0);
  DeviceLink& link = *rig.link;
  // Info and zone read share msgPortFailed. Every other request has its own message.
  const FailedOpenCase cases[] = {
      {"info", [&] { link.JIXInfo1Click(); }, msgPortFailed},
      {"read-back", [&] { link.Einlesen1Click(); }, msgReadPortFailed},
      {"clock", [&] { link.QVXUhrsetzen1Click(); }, msgClockPortFailed},
      {"charset", [&] { Zeichensatzladen1Click(); }, msgCharsetPortFailed},
      {"fuses", [&] { link.Button2Click(); }, msgFusePortFailed},
      {"video", [&] { link.SendVideoSettings(); }, msgVideoPortFailed},
      {"zones", [&] { link.StartZoneRead(); }, msgPortFailed},
  };
  rig.port.failOpen = true;
  // Sentinel values show that a failed open leaves the state and counter as they were.
  rig.state.ProtocolState = 42;
  rig.state.blockCounter = 17;
  for (const FailedOpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    rig.messages.clear();
    c.request();
    EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(c.message)});
    EXPECT_TRUE(unit.received.empty());
    EXPECT_EQ(rig.state.ProtocolState, 42);
    EXPECT_EQ(rig.state.blockCounter, 17);
    EXPECT_FALSE(rig.timer1.active);
    EXPECT_EQ(rig.progress.shows, 0);
  }
  chosenFile = WriteFile("ok.ldr", 100, 0);
  rig.messages.clear();
  Firmware1Click();
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgFirmwarePortFailed)});
  // Firmware is tested on its own because it loads the file before the open fails: byte 99 is 297
  // mod 256.
  EXPECT_EQ(rig.state.FirmwareBuffer[99], static_cast<uint8_t>(99 * 3));  // the file was loaded all the same
}

TEST_F(ServiceFixture, PortDialogClosesAndReopensThePort) {
  rig.port.active = true;
  rig.link->RS2321Click();
  EXPECT_EQ(rig.portDialog.runs, 1);
  // The dialog runs with the port closed, and the port is reopened afterwards. A failed reopen
  // shows msgComPortReopenFailed.
  EXPECT_FALSE(rig.portDialog.portOpenDuringDialog);
  EXPECT_TRUE(rig.port.active);
  EXPECT_TRUE(rig.messages.empty());
  rig.port.failOpen = true;
  rig.link->RS2321Click();
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgComPortReopenFailed)});
}

}  // namespace
}  // namespace devtest
