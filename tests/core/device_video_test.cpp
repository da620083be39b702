#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "core/unit.h"
#include "device/protocol_states.h"
#include "device_fakes.h"
#include "model/video_settings.h"

// The video exchange against the simulated unit in this process, with the
// reply step filling the block as the video dialog does: from the values
// checked when the request was made.
namespace devtest {
namespace {

struct VideoSimFixture : ::testing::Test {
  LinkRig rig;
  unitsim::Unit unit;
  std::deque<uint8_t> wire;  // from the unit, not yet arrived at the port
  VideoBlock checked{};

  VideoSimFixture() {
    rig.hooks.fillVideoBlock = [this](std::span<uint8_t, 64> transmit) {
      std::copy(checked.begin(), checked.end(), transmit.begin());
    };
    rig.Rebuild();
    rig.port.onSent = [this](const Bytes& bytes) { unit.receive(bytes, rig.time.now); };
    unit.onSend([this](std::span<const uint8_t> bytes) { wire.insert(wire.end(), bytes.begin(), bytes.end()); });
  }

  void Run() {
    while (!wire.empty()) {
      Bytes piece(wire.begin(), wire.end());
      wire.clear();
      rig.Deliver(piece);
    }
  }

  void Check(const VideoInput& input) {
    const auto settings = CheckVideoInput(input);
    ASSERT_TRUE(settings);
    checked = BuildVideoBlock(*settings);
  }
};

TEST_F(VideoSimFixture, TheCheckedValuesReachTheUnitAndThePortStaysOpen) {
  VideoInput input = InitialVideoInput();
  input.texts = {"255", "0", "750", "4096"};
  input.switches = {true, false, true, false, true};
  Check(input);
  rig.state.TransmitBuffer.fill(0x99);  // what an earlier transfer left there
  rig.link->SendVideoSettings();
  Run();

  const Bytes expected = {0xFF, 0x00, 0x02, 0xEE, 0x10, 0x00, 1, 0, 1, 0, 1};
  const auto& got = unit.memory().videoBlock;
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin()));
  EXPECT_TRUE(std::all_of(got.begin() + 11, got.end(), [](uint8_t b) { return b == 0; }));
  ASSERT_EQ(rig.port.sent.size(), 2u);
  ASSERT_FALSE(unit.received().empty());
  EXPECT_EQ(unit.received()[0].text, "QVXFLASHVIDEOx");
  EXPECT_EQ(rig.port.sent[1].size(), 64u);
  EXPECT_EQ(rig.state.ProtocolState, psIdle);
  EXPECT_FALSE(rig.link->ExchangeInProgress());
  EXPECT_TRUE(rig.port.active);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(5000);
  EXPECT_TRUE(rig.messages.empty());
}

TEST_F(VideoSimFixture, AWrongReplySendsNothingAndTheTimeOutFollows) {
  Check(InitialVideoInput());
  unit.faults().wrongReplyAtStep = 1;
  rig.link->SendVideoSettings();
  Run();
  EXPECT_EQ(rig.port.sent.size(), 1u);
  EXPECT_EQ(unit.memory().videoBlock, (std::array<uint8_t, 64>{}));
  rig.time.advance(1999);
  EXPECT_TRUE(rig.messages.empty());
  rig.time.advance(1);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_FALSE(rig.port.active);
}

// The firmware upload's progress window leaves the main window usable, and
// the video dialog can be opened while the upload runs.
TEST_F(VideoSimFixture, ARequestDuringAnUploadLeavesTheUploadAlone) {
  for (int i = 0; i < kFirmwareBufferSize; ++i) rig.state.FirmwareBuffer[i] = static_cast<uint8_t>(i * 7);
  rig.link->SendFirmware(rig.state.FirmwareBuffer);
  ASSERT_EQ(rig.state.ProtocolState, psFirmwareAck);
  for (int step = 0; step < 5; ++step) {
    Bytes piece(wire.begin(), wire.end());
    wire.clear();
    rig.Deliver(piece);
  }
  const size_t sentBefore = rig.port.sent.size();
  rig.link->SendVideoSettings();
  EXPECT_EQ(rig.port.sent.size(), sentBefore);
  EXPECT_EQ(rig.state.ProtocolState, psFirmwareAck);

  Run();
  EXPECT_TRUE(std::equal(rig.state.FirmwareBuffer.begin(), rig.state.FirmwareBuffer.end(),
                         unit.memory().firmware.begin()));
  EXPECT_EQ(unit.memory().videoBlock, (std::array<uint8_t, 64>{}));
  for (const auto& item : unit.received())
    EXPECT_NE(item.text, "QVXFLASHVIDEOx");
}

}  // namespace
}  // namespace devtest
