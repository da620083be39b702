#include <gtest/gtest.h>

#include <deque>

#include "core/unit.h"
#include "device/protocol_states.h"
#include "device_fakes.h"

// A read-back or programming abandoned half-way, against the simulated unit
// in this process: what the unit still sends lands in the closed port's
// operating-system buffer, and the next exchange must start clean.
namespace devtest {
namespace {

struct InterruptedFixture : ::testing::Test {
  LinkRig rig;
  unitsim::Unit unit;
  std::deque<uint8_t> wire;  // from the unit, not yet arrived at the port

  InterruptedFixture() {
    rig.port.onSent = [this](const Bytes& bytes) { unit.receive(bytes, rig.time.now); };
    unit.onSend([this](std::span<const uint8_t> bytes) { wire.insert(wire.end(), bytes.begin(), bytes.end()); });
    rig.time.checks.push_back([this] { unit.advance(rig.time.now); });
    // Every block different from every other, so a shifted read-back shows.
    for (size_t i = 0; i < unit.memory().image.size(); ++i)
      unit.memory().image[i] = static_cast<uint8_t>((i / 64) * 7 + i % 64);
    for (size_t i = 0; i < unit.memory().settings.size(); ++i)
      unit.memory().settings[i] = static_cast<uint8_t>(0x80 + i);
    for (size_t i = 0; i < unit.memory().screenText.size(); ++i)
      unit.memory().screenText[i] = static_cast<uint8_t>(0x41 + i % 26);
  }

  // What the unit sent reaches the port: with an event while it is open,
  // into the operating system's buffer while it is closed.
  void Run() {
    while (!wire.empty()) {
      Bytes bytes(wire.begin(), wire.end());
      wire.clear();
      if (rig.port.active)
        rig.Deliver(bytes);
      else
        rig.port.osBuffer.insert(rig.port.osBuffer.end(), bytes.begin(), bytes.end());
    }
  }

  // Lets time pass for the unit's late replies; they land too.
  void Wait(int64_t ms) {
    rig.time.advance(ms);
    Run();
  }

  // The tool quits: its port closes and a new link starts from nothing.
  void CloseTheTool() {
    rig.port.setActive(false);
    rig.timer1.stop();
    rig.progress.visible = false;
    rig.Rebuild();
  }

  void ExpectACleanReadBack() {
    rig.messages.clear();
    rig.link->Einlesen1Click();
    Run();
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_EQ(rig.state.blockCounter, 269);
    const unitsim::UnitMemory& m = unit.memory();
    EXPECT_TRUE(std::equal(m.image.begin(), m.image.end(), rig.state.DeviceImage.begin()));
    EXPECT_TRUE(std::equal(m.settings.begin(), m.settings.end(), rig.state.SettingsBlock.begin()));
    EXPECT_TRUE(std::equal(m.screenText.begin(), m.screenText.end(), rig.state.TextMask.begin()));
  }

  void FillState() {
    for (int i = 0; i < kDeviceImageSize; ++i) rig.state.DeviceImage[i] = static_cast<uint8_t>(i * 13 + 1);
    for (int i = 0; i < kSettingsBlockSize; ++i) rig.state.SettingsBlock[i] = static_cast<uint8_t>(i * 5);
    for (int i = 0; i < kTextMaskSize; ++i) rig.state.TextMask[i] = static_cast<uint8_t>(0x30 + i % 40);
    rig.state.CursorState.imageLoaded = 1;
  }

  void ExpectTheUnitHoldsTheState() {
    const unitsim::UnitMemory& m = unit.memory();
    EXPECT_TRUE(std::equal(m.image.begin(), m.image.end(), rig.state.DeviceImage.begin()));
    EXPECT_TRUE(std::equal(m.settings.begin(), m.settings.end(), rig.state.SettingsBlock.begin()));
    EXPECT_TRUE(std::equal(m.screenText.begin(), m.screenText.end(), rig.state.TextMask.begin()));
  }
};

TEST_F(InterruptedFixture, AReadBackAfterTheToolWasClosedMidReadBack) {
  rig.link->Einlesen1Click();
  // Block 40 is handled and acknowledged; the tool quits before block 41 comes.
  while (rig.state.blockCounter < 41 && !wire.empty()) {
    const Bytes block(wire.begin(), wire.end());
    wire.clear();
    rig.Deliver(block);
  }
  CloseTheTool();
  Run();
  ASSERT_EQ(rig.port.osBuffer.size(), 64u);
  Wait(2500);  // the unit gives the read-back up
  ExpectACleanReadBack();
}

TEST_F(InterruptedFixture, AReadBackAfterAReadBackThatTimedOutWithALateBlock) {
  unit.faults().lateReplyAtStep = 41;
  unit.faults().lateReplyMs = 3000;
  rig.link->Einlesen1Click();
  Run();
  EXPECT_EQ(rig.state.blockCounter, 40);
  Wait(2000);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_FALSE(rig.port.active);
  Wait(1500);
  ASSERT_EQ(rig.port.osBuffer.size(), 64u);
  ExpectACleanReadBack();
}

TEST_F(InterruptedFixture, ProgrammingAgainAfterProgrammingWasAbandoned) {
  for (bool closeTool : {true, false}) {
    SCOPED_TRACE(closeTool ? "tool closed" : "late acknowledgement after the time-out");
    FillState();
    rig.messages.clear();
    unit.faults().lateReplyAtStep = closeTool ? 0 : unit.steps() + 101;
    unit.faults().lateReplyMs = 3000;
    rig.link->tt1Click();
    if (closeTool) {
      while (rig.state.blockCounter < 100 && !wire.empty()) {
        const Bytes ack(wire.begin(), wire.end());
        wire.clear();
        rig.Deliver(ack);
      }
      CloseTheTool();
    }
    Run();
    Wait(2000);
    EXPECT_EQ(rig.messages.size(), closeTool ? 0u : 1u);
    Wait(1500);
    ASSERT_FALSE(rig.port.osBuffer.empty());

    rig.messages.clear();
    rig.link->tt1Click();
    Run();
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(rig.state.ProtocolState, psIdle);
    EXPECT_EQ(rig.state.programPhase, 0);
    ExpectTheUnitHoldsTheState();
  }
}

}  // namespace
}  // namespace devtest
