/*
 * Plays complete programming and read-back sessions against a Unit through the ToolSide fixture,
 * whose send helper delivers one record and returns whatever the unit queued in answer. program
 * sends the three write commands with their 64-byte blocks in the tool's order, asserting an
 * acknowledgement after every record. readBack then reads the same areas back; two of its
 * acknowledgements carry the next read command in the same write. The fixture's image, settings
 * and text patterns are the expected contents for every check.
 */
#include <gtest/gtest.h>

#include "core/unit.h"
#include "wire_bytes.h"

using namespace wirebytes;
using unitsim::Received;
using unitsim::Unit;

namespace {

// Plays the tool's side of whole exchanges, one item per reply, as the tool does.
class ToolSide : public testing::Test {
 protected:
  // Sends one item and returns what the unit answered to it.
  Bytes send(const Bytes& item) {
    unit.receive(item);
    return unit.takeOutbox();
  }

  Bytes programmingBlocks() const {
    return join(join(image, settings), text);
  }

  void program() {
    ASSERT_EQ(send(command("QVX2000PROMxxx")), ack());
    // 256 blocks × 64 = 16384 bytes: the whole image.
    for (std::size_t b = 0; b < 256; ++b) {
      ASSERT_EQ(send(Bytes(image.begin() + 64 * b, image.begin() + 64 * (b + 1))), ack()) << b;
    }
    ASSERT_EQ(send(command("QVX2000EEPRxxx")), ack());
    for (std::size_t b = 0; b < 2; ++b) {
      ASSERT_EQ(send(Bytes(settings.begin() + 64 * b, settings.begin() + 64 * (b + 1))), ack());
    }
    ASSERT_EQ(send(command("QVXMASKxxxxxxx")), ack());
    for (std::size_t b = 0; b < 10; ++b) {
      ASSERT_EQ(send(Bytes(text.begin() + 64 * b, text.begin() + 64 * (b + 1))), ack());
    }
  }

  // The read-back: the acknowledgement of the 256th and the 258th block carry
  // the next command right behind them; the 269th block is not acknowledged.
  Bytes readBack() {
    Bytes read = send(command("PROMREADqvxxxx"));
    // The loop stops at 269 blocks, which is 256 image blocks, 2 settings blocks and 11 from the
    // text read.
    while (read.size() < 269 * 64) {
      const std::size_t blocks = read.size() / 64;
      Bytes next = ack();
      // 256 blocks have come, so the image is done; the settings read rides on this
      // acknowledgement.
      if (blocks == 256) next = join(next, command("EEPROMREADxxxx"));
      if (blocks == 258) next = join(next, command("FLASHREADqvxxx"));
      const Bytes reply = send(next);
      // An empty reply ends the loop, so a unit that stops early fails the size check instead of
      // looping forever.
      if (reply.empty()) break;
      read = join(read, reply);
    }
    return read;
  }

  Unit unit;
  Bytes image = pattern(16384, 11);
  Bytes settings = pattern(128, 12);
  Bytes text = pattern(640, 13);
};

TEST_F(ToolSide, ProgrammingInTheToolsOrderFillsAllThreeAreas) {
  program();
  EXPECT_EQ(Bytes(unit.memory().image.begin(), unit.memory().image.end()), image);
  EXPECT_EQ(Bytes(unit.memory().settings.begin(), unit.memory().settings.end()), settings);
  EXPECT_EQ(Bytes(unit.memory().screenText.begin(), unit.memory().screenText.end()), text);
  EXPECT_EQ(unit.commands(), (std::vector<std::string>{"QVX2000PROMxxx", "QVX2000EEPRxxx", "QVXMASKxxxxxxx"}));
  // 271 steps: 3 commands plus 268 blocks (256 + 2 + 10).
  EXPECT_EQ(unit.steps(), 271);

  int blocks = 0;
  for (const auto& item : unit.received()) blocks += item.kind == Received::Kind::Block ? 1 : 0;
  EXPECT_EQ(blocks, 268);
  EXPECT_TRUE(unit.idle());
}

TEST_F(ToolSide, ReadBackReturnsWhatWasProgrammedAndOneBlockMore) {
  program();
  const Bytes read = readBack();
  ASSERT_EQ(read.size(), 269u * 64);
  // Only the first 268 blocks are compared; the 269th is the block the unit adds on its own.
  EXPECT_EQ(Bytes(read.begin(), read.begin() + 268 * 64), programmingBlocks());
  EXPECT_EQ(unit.commands().back(), "FLASHREADqvxxx");
  EXPECT_TRUE(unit.idle());
}

TEST_F(ToolSide, InfoSendsTheSettingsWithNameAndDate) {
  unitsim::setConfigName(unit.memory(), "kasse3.qvx");
  unitsim::setProgrammingDate(unit.memory(), 5, 3, 10, 14, 7);
  Bytes reply = send(command("EEPROMREADxxxx"));
  // The acknowledgement of the first block draws the second, giving 128 bytes in total.
  reply = join(reply, send(ack()));
  ASSERT_EQ(reply.size(), 128u);
  // The name sits at settings offset 16 (0x10) and is followed by a zero byte.
  EXPECT_EQ(std::string(reply.begin() + 16, reply.begin() + 26), "kasse3.qvx");
  EXPECT_EQ(reply[26], 0);
  // The programming date is five bytes at offset 48 (0x30).
  EXPECT_EQ(Bytes(reply.begin() + 48, reply.begin() + 53), (Bytes{5, 3, 10, 14, 7}));
  EXPECT_TRUE(send(ack()).empty());
}

TEST_F(ToolSide, ProgrammedBytesReachTheImageFileUnchanged) {
  program();
  const auto file = unitsim::imageFileBytes(unit.memory());
  // The image file holds the image followed by the settings; the screen text is not part of it.
  EXPECT_EQ(file, join(image, settings));
}

}  // namespace
