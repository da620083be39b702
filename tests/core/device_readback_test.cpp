/*
 * Tests the read-back request end to end. The fixture points the rig's decode and window hooks at
 * counters and checks, attaches a ScriptedUnit whose memory holds known patterns, and each test
 * starts the exchange with Einlesen1Click and lets the unit answer through Flush. The tests cover
 * the commands the unit receives between blocks, the buffers copied into the rig's state, and the
 * progress window's captions and positions. They also cover the point-of-sale branch, a partial
 * block, a time-out partway through, and bytes that were waiting before the request.
 */
#include <gtest/gtest.h>

#include "device/protocol_states.h"
#include "device_fake_unit.h"
#include "model/decode.h"

namespace devtest {
namespace {

struct DeviceReadBackFixture : ::testing::Test {
  LinkRig rig;
  ScriptedUnit unit;
  int decodes = 0, posDecodes = 0, finishes = 0;
  std::vector<bool> posButton;

  DeviceReadBackFixture() {
    // The decode hook checks that imageLoaded is already 1 and the progress window is already
    // hidden when decoding runs, so those steps must come first.
    rig.codec.decodeDeviceImage = [this](SetupState& s) {
      ++decodes;
      EXPECT_EQ(s.CursorState.imageLoaded, 1);  // set before decoding
      EXPECT_FALSE(rig.progress.visible);
    };
    rig.codec.decodePosExtended = [this](SetupState&) { ++posDecodes; };
    rig.codec.decodeSendData = DecodeSendData;
    rig.hooks.setPosExtendedEnabled = [this](bool on) { posButton.push_back(on); };
    // The window shows the new configuration once everything is decoded.
    rig.hooks.readBackFinished = [this] {
      ++finishes;
      // Each finish must follow exactly one decode of the same read-back, and the port must be
      // closed and the state idle by then.
      EXPECT_EQ(decodes, finishes);
      EXPECT_FALSE(rig.port.active);
      EXPECT_EQ(rig.state.ProtocolState, psIdle);
    };
    rig.Rebuild();
    unit.Attach(rig.port);
    // XOR with the high byte makes blocks differ: i=0x100 gives 0x01, not 0x00, so a block copied
    // to the wrong offset fails the equality check at the end.
    for (size_t i = 0; i < unit.image.size(); ++i) unit.image[i] = static_cast<uint8_t>(i ^ (i >> 8));
    for (size_t i = 0; i < unit.settings.size(); ++i) unit.settings[i] = static_cast<uint8_t>(i + 1);
    for (size_t i = 0; i < unit.text.size(); ++i) unit.text[i] = static_cast<uint8_t>(0x41 + i % 26);
    // These four bytes go through the real DecodeSendData and come out as sendEnabled 1, baud code
    // '5', before 2 and after 3.
    unit.image[0x1B00] = 1, unit.image[0x1B01] = '5', unit.image[0x1B02] = 2, unit.image[0x1B03] = 3;
  }
};

TEST_F(DeviceReadBackFixture, ReadsTheWholeMemoryWithTheInterposedCommands) {
  // A 1 here selects point-of-sale-extended decoding (posDecodes 1, button enabled). The test that
  // sets 2 gets no decode and a disabled button.
  unit.image[0x3E1F] = 1;
  // The same read-back runs twice on one fixture, so the counters and recorded captions are reset
  // each pass. Delivering byte by byte must give the same result as whole blocks.
  for (bool byteByByte : {false, true}) {
    SCOPED_TRACE(byteByByte ? "byte by byte" : "whole blocks");
    unit.received.clear();
    decodes = posDecodes = finishes = 0;
    rig.progress.captions.clear();
    rig.progress.positions.clear();
    rig.link->Einlesen1Click();
    EXPECT_TRUE(rig.cursor.hourglass);
    EXPECT_EQ(rig.state.Speichernunter1Tag, 1);
    // The bar maximum of 268 matches the acknowledgements sent. The 269th block is read but not
    // acknowledged.
    EXPECT_EQ(rig.progress.max, 268);
    EXPECT_EQ(rig.progress.caption, rig.Msg(msgReadCaption));
    unit.Flush(rig, byteByByte);

    // The record, 268 acknowledgements (not the 269th block), and the two
    // commands right behind the acknowledgements of blocks 256 and 258.
    ASSERT_EQ(unit.received.size(), 1u + 268u + 2u);
    EXPECT_EQ(unit.received[0], Record("PROMREADqvxxxx"));
    // Indices 1 to 256 acknowledge blocks 0 to 255, so the extra command sits at 257. After it
    // every index is one higher: the 258th block's acknowledgement is at 259 and the second
    // command at 260.
    EXPECT_EQ(unit.received[256], kAck);
    EXPECT_EQ(unit.received[257], Record("EEPROMREADxxxx"));
    EXPECT_EQ(unit.received[259], kAck);
    EXPECT_EQ(unit.received[260], Record("FLASHREADqvxxx"));
    EXPECT_EQ(unit.received.back(), kAck);
    // 271 sends minus the record and the two commands leaves 268, all of them acknowledgements.
    EXPECT_EQ(unit.received.size() - 2 - 1,
              static_cast<size_t>(std::count(unit.received.begin(), unit.received.end(), kAck)));

    EXPECT_TRUE(std::equal(unit.image.begin(), unit.image.end(), rig.state.DeviceImage.begin()));
    EXPECT_TRUE(std::equal(unit.settings.begin(), unit.settings.end(), rig.state.SettingsBlock.begin()));
    EXPECT_TRUE(std::equal(unit.text.begin(), unit.text.end(), rig.state.TextMask.begin()));
    EXPECT_EQ(rig.state.Config.sendEnabled, 1);
    EXPECT_EQ(rig.state.Config.sendBaudCode, '5');
    EXPECT_EQ(rig.state.Config.sendBefore, 2);
    EXPECT_EQ(rig.state.Config.sendAfter, 3);
    EXPECT_EQ(rig.state.CursorState.imageLoaded, 1);
    // The counter includes the last, unacknowledged block: 268 + 1.
    EXPECT_EQ(rig.state.blockCounter, 269);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(posDecodes, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(rig.port.active);
    EXPECT_FALSE(rig.cursor.hourglass);
    EXPECT_FALSE(rig.timer1.active);
    EXPECT_FALSE(rig.link->ExchangeInProgress());
    EXPECT_TRUE(rig.messages.empty());
    // Block k (from 0) shows k + 1 and moves the bar to k; the 269th block
    // moves the bar to 268 but leaves the caption.
    ASSERT_EQ(rig.progress.captions.size(), 268u);
    EXPECT_EQ(rig.progress.captions.front(), rig.Msg(msgReadBlock) + "1");
    EXPECT_EQ(rig.progress.captions[255], rig.Msg(msgReadBlock) + "256");
    EXPECT_EQ(rig.progress.captions.back(), rig.Msg(msgReadBlock) + "268");
    ASSERT_EQ(rig.progress.positions.size(), 269u);
    EXPECT_EQ(rig.progress.positions.front(), 0);
    EXPECT_EQ(rig.progress.positions.back(), 268);
    EXPECT_FALSE(rig.progress.visible);
  }
  // posButton is not cleared between passes, so it holds one entry per read-back.
  EXPECT_EQ(posButton, (std::vector<bool>{true, true}));
}

// The unit waits for each acknowledgement (and the command behind blocks 256
// and 258): they go out before the progress window hears of the block.
TEST_F(DeviceReadBackFixture, EachAcknowledgementGoesOutBeforeTheWindowHearsOfTheBlock) {
  std::vector<size_t> positionsAtSend;
  // The original onSent is kept and called, so the unit still receives everything while each send
  // records how many bar positions existed at that moment.
  auto toUnit = rig.port.onSent;
  rig.port.onSent = [&](const Bytes& bytes) {
    positionsAtSend.push_back(rig.progress.positions.size());
    toUnit(bytes);
  };
  rig.link->Einlesen1Click();
  unit.Flush(rig);
  ASSERT_EQ(positionsAtSend.size(), 1u + 268u + 2u);
  // The record goes out before any block has moved the bar.
  std::vector<size_t> expected{0};
  for (size_t block = 0; block < 268; ++block) {
    expected.push_back(block);
    // block + 1 == 256 is block index 255, the 256th block; its command goes out at the same bar
    // count as its acknowledgement.
    if (block + 1 == 256 || block + 1 == 258) expected.push_back(block);
  }
  EXPECT_EQ(positionsAtSend, expected);
}

TEST_F(DeviceReadBackFixture, AUnitWithoutPointOfSaleExtendedSupportSkipsItsDecoding) {
  unit.image[0x3E1F] = 2;
  rig.link->Einlesen1Click();
  unit.Flush(rig);
  EXPECT_EQ(posDecodes, 0);
  EXPECT_EQ(posButton, std::vector<bool>{false});
}

TEST_F(DeviceReadBackFixture, SixtyThreeBytesOfABlockDoNothing) {
  rig.link->Einlesen1Click();
  // Clearing the unit's scripted replies lets the test deliver bytes by hand.
  unit.pendingReplies.clear();
  unit.received.clear();
  rig.Deliver(Bytes(63, 0x11));
  EXPECT_TRUE(unit.received.empty());
  // The 64th byte completes a block: one acknowledgement and a counter of 1.
  rig.Deliver(Bytes{0x11});
  EXPECT_EQ(unit.received, std::vector<Bytes>{kAck});
  EXPECT_EQ(rig.state.blockCounter, 1);
}

// A read-back that times out leaves the buffers and the loaded flag as they
// were: programming must not send a half-zeroed image.
TEST_F(DeviceReadBackFixture, ATimedOutReadBackLeavesTheBuffersAsTheyWere) {
  rig.state.DeviceImage.fill(0x5A);
  rig.state.SettingsBlock.fill(0x5B);
  rig.state.TextMask.fill(0x5C);
  const uint8_t loadedBefore = 0;
  rig.state.CursorState.imageLoaded = loadedBefore;
  rig.link->Einlesen1Click();
  // Flushing with a limit stops the unit partway. Clearing its remaining replies and blocks then
  // silences it, so the 2000 ms timer expires.
  unit.Flush(rig, false, 100);
  unit.pendingReplies.clear();
  unit.blocksToSend.clear();
  rig.time.advance(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_EQ(std::count(rig.state.DeviceImage.begin(), rig.state.DeviceImage.end(), 0x5A), kDeviceImageSize);
  EXPECT_EQ(std::count(rig.state.SettingsBlock.begin(), rig.state.SettingsBlock.end(), 0x5B),
            kSettingsBlockSize);
  EXPECT_EQ(std::count(rig.state.TextMask.begin(), rig.state.TextMask.end(), 0x5C), kTextMaskSize);
  EXPECT_EQ(rig.state.CursorState.imageLoaded, loadedBefore);
  // The flag set at the start of the read-back is not undone by the time-out.
  EXPECT_EQ(rig.state.Speichernunter1Tag, 1);
  EXPECT_EQ(decodes, 0);
  EXPECT_EQ(finishes, 0);
  EXPECT_FALSE(rig.cursor.hourglass);
  EXPECT_FALSE(rig.progress.visible);

  // A second, complete read-back starts from zeros, not from the blocks of the first.
  unit.image.assign(16384, 0);
  rig.link->Einlesen1Click();
  unit.Flush(rig);
  EXPECT_EQ(std::count(rig.state.DeviceImage.begin(), rig.state.DeviceImage.end(), 0), kDeviceImageSize);
}

TEST_F(DeviceReadBackFixture, StaleBytesAreDrainedBeforeTheRequest) {
  // 100 bytes are already waiting before the request is made.
  rig.port.arrive(Bytes(100, 0x77));
  rig.link->Einlesen1Click();
  EXPECT_TRUE(rig.port.rx.empty());
  // The drain waits on the rig's clock before sending, so time has moved.
  EXPECT_GT(rig.time.now, 10);
  unit.Flush(rig);
  // The first block matches the unit's memory, so none of the stale bytes were taken for it.
  EXPECT_EQ(rig.state.DeviceImage[0], unit.image[0]);
}

}  // namespace
}  // namespace devtest
