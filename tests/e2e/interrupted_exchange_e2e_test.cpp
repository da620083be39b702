#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <optional>

#include "core/memory.h"
#include "e2e_rig.h"

// An exchange abandoned half-way leaves the unit's bytes waiting in the
// terminal (the unit keeps its end open): closing the tool, or a reply that
// comes after the time-out. The next exchange must not take them as its own.
namespace {

// The unit is paced at 115,200 baud so that the tool can stop it half-way.
constexpr const char* kBaud = "115200";
constexpr int kImageSize = 16384;
constexpr int kSettingsSize = 128;

struct Interrupted : ::testing::Test {
  QTemporaryDir dir;
  std::string imagePath;
  std::vector<uint8_t> imageFile;  // memory image, then settings

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    imagePath = dir.filePath("unit.bin").toStdString();
    // Every block different from every other, so a shifted read-back shows.
    for (int i = 0; i < kImageSize + kSettingsSize; ++i)
      imageFile.push_back(static_cast<uint8_t>((i / 64) * 7 + i % 64));
    std::ofstream(imagePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(imageFile.data()), static_cast<std::streamsize>(imageFile.size()));
  }

  std::unique_ptr<UnitProcess> StartUnit(QStringList faults) {
    faults << "--baud" << kBaud << "--image" << QString::fromStdString(imagePath);
    auto unit = std::make_unique<UnitProcess>(QVX_UNITSIM_PATH, faults);
    EXPECT_FALSE(unit->path().empty());
    return unit;
  }

  // A whole read-back whose buffers must be the unit's memory byte for byte.
  void ExpectACleanReadBack(E2eRig& tool) {
    tool.messages.clear();
    tool.link->Einlesen1Click();
    ASSERT_TRUE(tool.Finish());
    EXPECT_TRUE(tool.messages.empty());
    EXPECT_EQ(tool.state.blockCounter, 269);
    EXPECT_TRUE(std::equal(imageFile.begin(), imageFile.begin() + kImageSize, tool.state.DeviceImage.begin()));
    EXPECT_TRUE(std::equal(imageFile.begin() + kImageSize, imageFile.end(), tool.state.SettingsBlock.begin()));
    const auto text = unitsim::factoryMemory().screenText;
    EXPECT_TRUE(std::equal(text.begin(), text.end(), tool.state.TextMask.begin()));
    EXPECT_FALSE(tool.serial.isActive());
  }
};

// Lets what the unit still sends reach the terminal.
void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  PumpUntil([&] { return clock.elapsed() > ms; }, ms + 1000);
}

TEST_F(Interrupted, AReadBackAfterTheToolWasClosedMidReadBack) {
  auto unit = StartUnit({});
  {
    SetupState first;
    E2eRig tool(first, unit->path());
    tool.link->Einlesen1Click();
    ASSERT_TRUE(PumpUntil([&] { return first.blockCounter >= 40; }, kPatienceMs));
    // The tool goes away with block 40 acknowledged: block 41 is on its way.
  }
  Settle(300);
  SetupState fresh;
  E2eRig tool(fresh, unit->path());
  ExpectACleanReadBack(tool);
}

// The unit sends block 40 4.5 seconds late, well after the tool has timed
// out and closed the port even on a loaded machine; the block waits in the
// terminal.
TEST_F(Interrupted, AReadBackAfterAReadBackThatTimedOut) {
  auto unit = StartUnit({"--late-at", "41", "--late-ms", "4500"});
  SetupState state;
  E2eRig tool(state, unit->path());
  tool.link->Einlesen1Click();
  ASSERT_TRUE(PumpUntil([&] { return !tool.messages.empty(); }, kPatienceMs));
  EXPECT_EQ(tool.messages, std::vector<std::string>{state.MessageTable[msgReplyTimeout]});
  EXPECT_EQ(state.blockCounter, 0);
  EXPECT_FALSE(tool.serial.isActive());
  Settle(3000);
  ExpectACleanReadBack(tool);
}

// Programming stopped half-way, by closing the tool or by a time-out with a
// late acknowledgement: programming again and reading back give exactly what
// was sent.
struct ProgrammingAbandoned : Interrupted, ::testing::WithParamInterface<bool> {};

TEST_P(ProgrammingAbandoned, ProgrammingAgainGivesTheUnitExactlyWhatWasSent) {
  const bool closeTool = GetParam();
  auto unit = StartUnit(closeTool ? QStringList{} : QStringList{"--late-at", "101", "--late-ms", "4500"});
  SetupState programmed;
  for (int i = 0; i < kImageSize; ++i) programmed.DeviceImage[i] = static_cast<uint8_t>(i * 13 + 5);
  for (int i = 0; i < kSettingsSize; ++i) programmed.SettingsBlock[i] = static_cast<uint8_t>(200 - i);
  for (int i = 0; i < 640; ++i) programmed.TextMask[i] = static_cast<uint8_t>(0x41 + i % 26);
  programmed.CursorState.imageLoaded = 1;
  auto tool = std::make_unique<E2eRig>(programmed, unit->path());
  tool->link->tt1Click();
  if (closeTool) {
    ASSERT_TRUE(PumpUntil([&] { return programmed.blockCounter >= 100; }, kPatienceMs));
    tool.reset();
    tool = std::make_unique<E2eRig>(programmed, unit->path());
  } else {
    ASSERT_TRUE(PumpUntil([&] { return !tool->messages.empty(); }, kPatienceMs));
    EXPECT_EQ(tool->messages, std::vector<std::string>{programmed.MessageTable[msgReplyTimeout]});
    tool->messages.clear();
  }
  // The late acknowledgement arrives, and the unit gives up its half-done
  // intake after two seconds of silence.
  Settle(3000);
  tool->link->tt1Click();
  ASSERT_TRUE(tool->Finish());
  EXPECT_TRUE(tool->messages.empty());
  EXPECT_EQ(programmed.blockCounter, 0);
  EXPECT_EQ(programmed.programPhase, 0);

  SetupState fresh;
  E2eRig reader(fresh, unit->path());
  reader.link->Einlesen1Click();
  ASSERT_TRUE(reader.Finish());
  EXPECT_TRUE(reader.messages.empty());
  EXPECT_EQ(fresh.DeviceImage, programmed.DeviceImage);
  EXPECT_EQ(fresh.SettingsBlock, programmed.SettingsBlock);
  EXPECT_EQ(fresh.TextMask, programmed.TextMask);
}

INSTANTIATE_TEST_SUITE_P(ByClosingTheToolOrATimeOut, ProgrammingAbandoned, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("ToolClosed") : std::string("TimedOut");
                         });

}  // namespace
