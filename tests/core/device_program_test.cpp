/*
 * Checks programming started by tt1Click against a ScriptedUnit attached to the port, which
 * acknowledges what it receives when Flush runs. The fixture fakes writeProgramBuffers to count
 * calls, keep the time it was given and build the screen text from the cell captions, and fills
 * the image and settings blocks with patterns. ExpectedOrder lists the 271 sends a fully
 * acknowledging unit should see, which tests compare with unit.received. Other tests cover
 * progress captions, how acknowledgements are framed, time-outs, wrong replies, refusals during
 * the transfer and a port that will not open.
 */
#include <gtest/gtest.h>

#include "device/protocol_states.h"
#include "device_fake_unit.h"

namespace devtest {
namespace {

struct ProgramFixture : ::testing::Test {
  LinkRig rig;
  ScriptedUnit unit;
  int buildCalls = 0;
  std::tm buildTime{};

  ProgramFixture() {
    rig.codec.writeProgramBuffers = [this](SetupState& s, const std::tm& now) {
      ++buildCalls;
      buildTime = now;
      // Stands in for the layout writers: the screen text from the captions.
      for (int k = 0; k < kCellCount; ++k) s.TextMask[k] = static_cast<uint8_t>(s.cellPanels[k].caption[0]);
    };
    rig.Rebuild();
    unit.Attach(rig.port);
    // Adding i / 256 shifts the pattern every 256 bytes, so blocks differ: byte 0 of block 4 (i =
    // 256) is 1793, which is 1 as a byte, not 0 as in block 0.
    for (int i = 0; i < kDeviceImageSize; ++i) rig.state.DeviceImage[i] = static_cast<uint8_t>(i * 7 + i / 256);
    for (int i = 0; i < kSettingsBlockSize; ++i) rig.state.SettingsBlock[i] = static_cast<uint8_t>(200 - i);
    // Without a loaded image tt1Click sends nothing, as a test below shows.
    rig.state.CursorState.imageLoaded = 1;
  }

  Bytes Slice(std::span<const uint8_t> from, size_t offset) {
    // Precondition: offset + 64 must lie within the span.
    return Bytes(from.begin() + offset, from.begin() + offset + 64);
  }

  // What a unit that acknowledges everything receives, in order.
  std::vector<Bytes> ExpectedOrder() {
    std::vector<Bytes> order{Record("QVX2000PROMxxx")};
    for (int b = 0; b < 256; ++b) order.push_back(Slice(rig.state.DeviceImage, 64 * b));
    order.push_back(Record("QVX2000EEPRxxx"));
    for (int b = 0; b < 2; ++b) order.push_back(Slice(rig.state.SettingsBlock, 64 * b));
    order.push_back(Record("QVXMASKxxxxxxx"));
    for (int b = 0; b < 10; ++b) order.push_back(Slice(rig.state.TextMask, 64 * b));
    // 1 + 256 + 1 + 2 + 1 + 10 = 271 sends.
    return order;
  }
};

// The unit waits for every block: it goes out before the progress window
// hears of the acknowledgement it answers.
TEST_F(ProgramFixture, EachBlockGoesOutBeforeTheWindowHearsOfTheAcknowledgement) {
  std::vector<size_t> windowCallsAtSend;
  auto toUnit = rig.port.onSent;
  rig.port.onSent = [&](const Bytes& bytes) {
    // Counts window updates made before each send.
    windowCallsAtSend.push_back(rig.progress.captions.size() + rig.progress.positions.size());
    toUnit(bytes);
  };
  rig.link->tt1Click();
  unit.Flush(rig);
  // The record, then one send per acknowledgement, each before that
  // acknowledgement's position and caption.
  ASSERT_EQ(windowCallsAtSend.size(), 271u);
  // Send i follows 2 * (i - 1) updates, one caption and one position per earlier acknowledgement:
  // send 3 sees 4; send 0, the record, sees none.
  for (size_t i = 1; i < windowCallsAtSend.size(); ++i) EXPECT_EQ(windowCallsAtSend[i], 2 * (i - 1)) << "send " << i;
}

TEST_F(ProgramFixture, SendsTheBlocksInOrderAndEndsAfterTheLastAcknowledgement) {
  for (bool byteByByte : {false, true}) {
    SCOPED_TRACE(byteByByte ? "byte by byte" : "whole replies");
    unit.received.clear();
    rig.progress.captions.clear();
    rig.port.closes = 0;
    rig.link->tt1Click();
    // 256 image, 2 settings and 10 text blocks make 268.
    EXPECT_EQ(rig.progress.max, 268);
    EXPECT_EQ(rig.progress.caption, rig.Msg(msgProgramCaption));
    const int64_t before = rig.time.now;
    unit.Flush(rig, byteByByte);

    EXPECT_EQ(unit.received, ExpectedOrder());
    EXPECT_EQ(unit.received.size(), 271u);
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_EQ(rig.state.blockCounter, 0);
    EXPECT_EQ(rig.state.programPhase, 0);
    EXPECT_FALSE(rig.timer1.active);
    EXPECT_FALSE(rig.progress.visible);
    EXPECT_EQ(rig.port.closes, 1);
    EXPECT_GT(rig.time.now - before, 1000);  // the end wait (and the drain)
    EXPECT_TRUE(rig.messages.empty());
    // Captions 1..268; 257 and 259 twice, for the switch record and the block after it.
    ASSERT_EQ(rig.progress.captions.size(), 270u);
    EXPECT_EQ(rig.progress.captions.front(), rig.Msg(msgProgramBlock) + "1");
    EXPECT_EQ(rig.progress.captions[256], rig.Msg(msgProgramBlock) + "257");
    EXPECT_EQ(rig.progress.captions[257], rig.Msg(msgProgramBlock) + "257");
    // Indexes 0 to 255 hold 1 to 256, 256 and 257 hold 257, 258 holds 258, 259 and 260 hold 259,
    // and so on up to 268 at index 269.
    EXPECT_EQ(rig.progress.captions[260], rig.Msg(msgProgramBlock) + "259");
    EXPECT_EQ(rig.progress.captions.back(), rig.Msg(msgProgramBlock) + "268");
  }
}

TEST_F(ProgramFixture, BuildsBuffersWithEmptyCellsAsBlanksAndTheTimeOfTheRequest) {
  rig.state.cellPanels[5].caption = "A";
  // Only the day of month of this clock value is checked on the time the fake was given.
  rig.clock.value = MakeTm(3, 2, 2011, 9, 5, 0);
  rig.link->tt1Click();
  EXPECT_EQ(buildCalls, 1);
  EXPECT_EQ(buildTime.tm_mday, 3);
  EXPECT_EQ(rig.state.cellPanels[0].caption, " ");
  EXPECT_EQ(rig.state.cellPanels[5].caption, "A");
  // The blank caption of cell 0 becomes 0x20 through the fake's text build.
  EXPECT_EQ(rig.state.TextMask[0], 0x20);
}

TEST_F(ProgramFixture, TwoAcknowledgementsReadTogetherCountAsOne) {
  rig.link->tt1Click();
  unit.pendingReplies.clear();
  unit.received.clear();
  // Four bytes in one delivery move programming on by one block only.
  rig.Deliver(Bytes{0x1B, 0x06, 0x1B, 0x06});
  ASSERT_EQ(unit.received.size(), 1u);
  EXPECT_EQ(unit.received[0], Slice(rig.state.DeviceImage, 0));
  EXPECT_EQ(rig.state.blockCounter, 1);
}

TEST_F(ProgramFixture, OneByteOfAnAcknowledgementIsLeftWaiting) {
  rig.link->tt1Click();
  unit.pendingReplies.clear();
  unit.received.clear();
  rig.Deliver(Bytes{0x1B});
  EXPECT_TRUE(unit.received.empty());
  // The lone byte waits in the receive buffer until its partner arrives.
  EXPECT_EQ(rig.port.rx.size(), 1u);
  rig.Deliver(Bytes{0x06});
  EXPECT_EQ(unit.received.size(), 1u);
}

TEST_F(ProgramFixture, WithoutALoadedImageNothingIsSentAndThePortStaysOpen) {
  rig.state.CursorState.imageLoaded = 0;
  rig.link->tt1Click();
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgNoImage)});
  EXPECT_TRUE(unit.received.empty());
  EXPECT_TRUE(rig.port.active);
  // The buffers are built and empty captions blanked before the loaded-image check stops the
  // request.
  EXPECT_EQ(buildCalls, 1);
  EXPECT_EQ(rig.state.cellPanels[100].caption, " ");
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_EQ(rig.progress.shows, 0);
}

TEST_F(ProgramFixture, AWrongReplyAbortsProgramming) {
  rig.link->tt1Click();
  unit.Flush(rig, false, 10);  // the record and 9 blocks acknowledged
  unit.pendingReplies.clear();
  unit.received.clear();
  rig.Deliver(Bytes{0x1B, 0x15});
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgNoAcknowledge)});
  EXPECT_TRUE(unit.received.empty());
  EXPECT_FALSE(rig.port.active);
  EXPECT_FALSE(rig.progress.visible);
  EXPECT_FALSE(rig.timer1.active);
  EXPECT_EQ(rig.state.blockCounter, 0);
  // The state is left at psProgramAck, yet ExchangeInProgress reports false, so the exchange
  // counts as ended.
  EXPECT_EQ(rig.state.ProtocolState, psProgramAck);
  EXPECT_FALSE(rig.link->ExchangeInProgress());
}

TEST_F(ProgramFixture, ATimeOutEndsTheExchangeAndALateReplyIsDropped) {
  rig.link->tt1Click();
  unit.Flush(rig, false, 5);
  unit.pendingReplies.clear();
  rig.time.advance(1999);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(1);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_FALSE(rig.port.active);
  EXPECT_FALSE(rig.progress.visible);
  EXPECT_EQ(rig.state.blockCounter, 0);
  EXPECT_EQ(rig.state.ProtocolState, psProgramAck);
  // The time-out nudges the cursor once.
  EXPECT_EQ(rig.cursor.nudges, 1);

  unit.received.clear();
  rig.Deliver(kAck);
  // The late acknowledgement is drained and dropped: nothing sent and no second message.
  EXPECT_TRUE(rig.port.rx.empty());
  EXPECT_TRUE(unit.received.empty());
  EXPECT_EQ(rig.messages.size(), 1u);
}

TEST_F(ProgramFixture, EachAcknowledgementGivesAFreshTimeOut) {
  rig.link->tt1Click();
  unit.pendingReplies.clear();
  rig.time.advance(1500);
  rig.Deliver(kAck);
  // 3000 ms after the request but only 1500 ms after the acknowledgement, which restarted the
  // window.
  rig.time.advance(1500);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(500);
  EXPECT_EQ(rig.messages.size(), 1u);
}

// A menu command during the transfer or during its one-second end wait must
// not take the exchange over.
TEST_F(ProgramFixture, RequestsAreRefusedWhileProgrammingRuns) {
  rig.link->tt1Click();
  unit.Flush(rig, false, 3);
  const size_t sentBefore = unit.received.size();
  rig.link->Einlesen1Click();
  rig.link->JIXInfo1Click();
  rig.link->QVXUhrsetzen1Click();
  rig.link->Button2Click();
  rig.link->tt1Click();
  EXPECT_EQ(unit.received.size(), sentBefore);
  EXPECT_EQ(rig.state.ProtocolState, psProgramAck);
  // The second tt1Click was refused before building buffers, so the count stays 1.
  EXPECT_EQ(buildCalls, 1);

  int refusedDuringWait = 0;
  rig.pump.duringEvents = [&] {
    // Block counter 268 with the exchange still running is the one-second end wait; more than 900
    // pump calls there were refused.
    if (rig.state.blockCounter == 268 && rig.link->ExchangeInProgress()) {
      const size_t n = unit.received.size();
      rig.link->JIXInfo1Click();
      rig.link->SendCharset(rig.state.CharsetBuffer);
      if (unit.received.size() == n) ++refusedDuringWait;
    }
  };
  unit.Flush(rig);
  EXPECT_GT(refusedDuringWait, 900);
  EXPECT_EQ(unit.received.size(), 271u);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  rig.pump.duringEvents = nullptr;
  rig.link->JIXInfo1Click();
  // Once idle, an info request goes through and sends its record.
  EXPECT_EQ(unit.received.back(), Record("EEPROMREADxxxx"));
}

TEST_F(ProgramFixture, APortThatWillNotOpenStopsAfterStoringTheDataSet) {
  rig.port.failOpen = true;
  rig.state.Config.fieldLength[3] = 9;
  rig.link->tt1Click();
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgProgramPortFailed)});
  // The field length is stored into the data set even though the port failed, while buffers are
  // not built and captions stay empty.
  EXPECT_EQ(rig.state.Config.setFieldLength[3][0], 9);
  EXPECT_EQ(buildCalls, 0);
  EXPECT_EQ(rig.state.cellPanels[0].caption, "");
  EXPECT_TRUE(unit.received.empty());
}

}  // namespace
}  // namespace devtest
