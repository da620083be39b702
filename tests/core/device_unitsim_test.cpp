/*
 * Tests the device link against an in-process simulated unit, checking that the unit ends up
 * holding what the tool meant to send, and the reverse. The fixture forwards every byte the port
 * sends straight into `unit.receive`, stamped with the rig's current time. The unit's replies wait
 * in `wire`, so a click only starts an exchange; `Run` must then be called to feed the replies
 * back through `rig.Deliver` until the exchange has nothing left to say. Faults set on
 * `unit.faults()` before the click change one reply, or join extra bytes onto the replies.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/unit.h"
#include "device/protocol_states.h"
#include "device_fakes.h"

// The exchanges against the simulated unit in this process: what the unit
// ends up holding is what the tool meant to send, and the reverse.
namespace devtest {
namespace {

// Each test gets a fresh rig and unit. `rig.time` is both the time handed to the unit and the
// clock the tests advance to make reply time-outs fire.
struct SimFixture : ::testing::Test {
  LinkRig rig;
  unitsim::Unit unit;
  std::deque<uint8_t> wire;  // from the unit, not yet arrived at the port

  SimFixture() {
    // The unit may answer inside this call, but its answer only lands in `wire`. That keeps the
    // delivery to the port out of the link's own send.
    rig.port.onSent = [this](const Bytes& bytes) { unit.receive(bytes, rig.time.now); };
    unit.onSend([this](std::span<const uint8_t> bytes) { wire.insert(wire.end(), bytes.begin(), bytes.end()); });
  }

  // Lets what the unit sent arrive, all that is there at once or byte by byte.
  void Run(bool byteByByte) {
    // Loops until `wire` is empty because each delivered piece can make the link send its next
    // request, and the unit then appends its next reply here. One call therefore drives a whole
    // exchange to its end.
    while (!wire.empty()) {
      // In byte-by-byte mode `n` is 1, so every reply reaches the port split into single bytes and
      // the link must assemble it across deliveries.
      const size_t n = byteByByte ? 1 : wire.size();
      // The piece is copied and erased before `Deliver` because the delivery can append to `wire`.
      // A deque insert would invalidate iterators still held into it.
      Bytes piece(wire.begin(), wire.begin() + static_cast<ptrdiff_t>(n));
      wire.erase(wire.begin(), wire.begin() + static_cast<ptrdiff_t>(n));
      rig.Deliver(piece);
    }
  }

  // Gives each buffer its own pattern, so a buffer that was swapped or shifted shows up as a
  // mismatch. For example, image byte 20 holds 20*13+1 = 261, which wraps to 5. The text bytes run
  // through 0x30..0x57 and repeat every 40.
  void FillState() {
    for (int i = 0; i < kDeviceImageSize; ++i) rig.state.DeviceImage[i] = static_cast<uint8_t>(i * 13 + 1);
    for (int i = 0; i < kSettingsBlockSize; ++i) rig.state.SettingsBlock[i] = static_cast<uint8_t>(i * 5);
    for (int i = 0; i < kTextMaskSize; ++i) rig.state.TextMask[i] = static_cast<uint8_t>(0x30 + i % 40);
    rig.state.CursorState.imageLoaded = 1;
  }
};

// The same rig and unit carry over from the first pass into the second, so the second pass
// programs a unit that already holds the data.
TEST_F(SimFixture, ProgramThenReadBackGivesTheSameMemory) {
  for (bool byteByByte : {false, true}) {
    SCOPED_TRACE(byteByByte ? "byte by byte" : "whole replies");
    FillState();
    rig.link->tt1Click();
    Run(byteByByte);
    // Idle state and no messages confirm the programming finished normally before the unit's
    // memory is compared.
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_TRUE(rig.messages.empty());
    const unitsim::UnitMemory& m = unit.memory();
    EXPECT_TRUE(std::equal(m.image.begin(), m.image.end(), rig.state.DeviceImage.begin()));
    EXPECT_TRUE(std::equal(m.settings.begin(), m.settings.end(), rig.state.SettingsBlock.begin()));
    EXPECT_TRUE(std::equal(m.screenText.begin(), m.screenText.end(), rig.state.TextMask.begin()));

    // Copies are taken before the buffers are zeroed, so the read-back is compared with what was
    // programmed and not with itself.
    const auto image = rig.state.DeviceImage;
    const auto settings = rig.state.SettingsBlock;
    const auto text = rig.state.TextMask;
    rig.state.DeviceImage.fill(0);
    rig.state.SettingsBlock.fill(0);
    rig.state.TextMask.fill(0);
    // Cleared here so the check further down shows that the read-back sets the flag again.
    rig.state.CursorState.imageLoaded = 0;
    rig.link->Einlesen1Click();
    Run(byteByByte);
    EXPECT_EQ(rig.state.DeviceImage, image);
    EXPECT_EQ(rig.state.SettingsBlock, settings);
    EXPECT_EQ(rig.state.TextMask, text);
    EXPECT_EQ(rig.state.CursorState.imageLoaded, 1);
    EXPECT_EQ(rig.state.blockCounter, 269);
    EXPECT_TRUE(rig.messages.empty());
  }
}

TEST_F(SimFixture, InfoShowsTheStoredNameAndDate) {
  unitsim::setConfigName(unit.memory(), "lager.qvx");
  // The arguments 5, 3, 10, 14, 7 must come back as "05.03.10  14:07": two digits each,
  // day.month.year, then two spaces and hour:minute.
  unitsim::setProgrammingDate(unit.memory(), 5, 3, 10, 14, 7);
  rig.link->JIXInfo1Click();
  Run(true);
  EXPECT_EQ(rig.info.name, "lager.qvx");
  EXPECT_EQ(rig.info.date, "05.03.10  14:07");
  // `shown` is checked only after the rig's time has moved on by 200, after the reply has arrived.
  rig.time.advance(200);
  EXPECT_EQ(rig.info.shown, 1);
}

TEST_F(SimFixture, ClockIsSetToTheTimeOfTheAcknowledgement) {
  rig.clock.value = MakeTm(1, 1, 2001, 1, 1, 1);
  rig.link->QVXUhrsetzen1Click();
  // The clock changes after the click but before any reply is delivered. The unit must receive the
  // second value, so the time is read when the acknowledgement is handled, not when the exchange
  // starts.
  rig.clock.value = MakeTm(31, 12, 2029, 23, 59, 58);
  Run(false);
  ASSERT_TRUE(unit.memory().clock.has_value());
  // The year 2029 reaches the unit as 29.
  EXPECT_EQ(*unit.memory().clock, (unitsim::UnitClock{31, 12, 29, 23, 59, 58}));
}

TEST_F(SimFixture, CharacterSetAndFirmwareArriveWhole) {
  for (int i = 0; i < kCharsetSize; ++i) rig.state.CharsetBuffer[i] = static_cast<uint8_t>(i * 3);
  for (int i = 0; i < kFirmwareBufferSize; ++i) rig.state.FirmwareBuffer[i] = static_cast<uint8_t>(i * 11);
  // The files themselves are covered elsewhere; here the transfer of what is loaded.
  rig.link->SendCharset(rig.state.CharsetBuffer);
  Run(false);
  EXPECT_TRUE(std::equal(rig.state.CharsetBuffer.begin(), rig.state.CharsetBuffer.end(),
                         unit.memory().charset.begin()));
  EXPECT_EQ(rig.state.ProtocolState, psIdle);

  rig.link->SendFirmware(rig.state.FirmwareBuffer);
  Run(true);
  EXPECT_TRUE(std::equal(rig.state.FirmwareBuffer.begin(), rig.state.FirmwareBuffer.end(),
                         unit.memory().firmware.begin()));
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
}

TEST_F(SimFixture, AWrongReplyEndsProgrammingButNotAnUpload) {
  FillState();
  // Programming gives up on a wrong reply: one message, and the port closed.
  unit.faults().wrongReplyAtStep = 20;
  rig.link->tt1Click();
  Run(false);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgNoAcknowledge)});
  EXPECT_FALSE(rig.port.active);

  rig.messages.clear();
  // `steps()` keeps counting across exchanges, so the fault for the upload is set relative to the
  // steps already taken.
  unit.faults().wrongReplyAtStep = unit.steps() + 10;
  rig.link->SendCharset(rig.state.CharsetBuffer);
  Run(false);
  EXPECT_TRUE(rig.messages.empty());
  // During an upload a wrong reply is neither reported nor ends the exchange. The link keeps
  // waiting in the charset acknowledgement state until the 2000 time units of the reply time-out
  // pass.
  EXPECT_EQ(rig.state.ProtocolState, psCharsetAck);
  rig.time.advance(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
}

TEST_F(SimFixture, RepliesJoinedWithExtraBytesStillAdvanceOneStepEach) {
  FillState();
  // These bytes are added to the unit's replies. Each reply must still move the programming on by
  // exactly one step, which the final idle state and the matching screen text confirm.
  unit.faults().extraBytes = {0x1B, 0x06};
  rig.link->tt1Click();
  Run(false);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_TRUE(std::equal(unit.memory().screenText.begin(), unit.memory().screenText.end(),
                         rig.state.TextMask.begin()));
}

}  // namespace
}  // namespace devtest
