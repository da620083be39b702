/*
 * Drives the simulated unit directly through Unit::receive and takeOutbox, checking each command's
 * replies byte for byte and what the command leaves in UnitMemory. Every test drains the outbox
 * after each receive, so an assertion on takeOutbox sees only what that receive produced. Two
 * table-driven suites cover the commands that take data after their acknowledgement and the ones
 * that send 64-byte blocks paced by the tool's acknowledgements. Single tests cover zones,
 * scrambler, picture scan, fuse, clock, stray input, the send callback and a read-back cut short.
 * Unit::received, commands and idle are read at the end to check the record the unit keeps of each
 * exchange.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/unit.h"
#include "wire_bytes.h"

using namespace wirebytes;
using unitsim::Received;
using unitsim::Unit;
using unitsim::UnitMemory;

namespace {

// Copies a whole fixed memory area into Bytes so it can be compared with what the test sent or
// read.
template <typename Container>
Bytes bytesOf(const Container& area) {
  return Bytes(area.begin(), area.end());
}

// A command after which the tool sends data: what the unit must answer and where it keeps it.
struct IntakeCase {
  // The command record that opens the exchange; it is matched exactly, so a single changed
  // character makes it an unknown command.
  const char* word;
  // Size of one data record the tool sends after the command's acknowledgement, in bytes.
  std::size_t itemSize;
  // How many records follow, so items times itemSize must equal the size of the area. For example,
  // the image takes 256 × 64 = 16384 bytes.
  std::size_t items;
  // True when each complete record draws an acknowledgement. False when the unit takes the record
  // without answering.
  bool acknowledgesItems;
  // Picks the memory area that must end up holding every sent record, joined in order.
  std::function<Bytes(const UnitMemory&)> area;
};

// Lets gtest print a failing case by its command word instead of dumping the raw bytes of a struct
// that holds a std::function.
void PrintTo(const IntakeCase& c, std::ostream* out) { *out << c.word; }

class IntakeTest : public testing::TestWithParam<IntakeCase> {};

TEST_P(IntakeTest, AcknowledgesAsTheToolExpectsAndKeepsWhatCame) {
  const auto& c = GetParam();
  Unit unit;
  // The command is its own step and is acknowledged before any data arrives.
  unit.receive(command(c.word));
  ASSERT_EQ(unit.takeOutbox(), ack()) << "the command itself is acknowledged";

  Bytes sent;
  for (std::size_t i = 0; i < c.items; ++i) {
    // Seeding the pattern with the record index makes each record differ, so records stored out of
    // order or twice would show.
    const Bytes item = pattern(c.itemSize, static_cast<unsigned>(i));
    // Arriving in two writes must make no difference.
    unit.receive(Bytes(item.begin(), item.begin() + 5));
    // The first 5 bytes alone must not complete a record or draw a reply.
    ASSERT_TRUE(unit.takeOutbox().empty()) << "item " << i << " answered before it was complete";
    unit.receive(Bytes(item.begin() + 5, item.end()));
    // The reply comes only once the rest of the record arrives, and only for commands whose
    // records are acknowledged.
    ASSERT_EQ(unit.takeOutbox(), c.acknowledgesItems ? ack() : Bytes{}) << "item " << i;
    sent = join(sent, item);
  }
  // The whole area is compared, so a short, shifted or extra record fails here.
  EXPECT_EQ(c.area(unit.memory()), sent);
  EXPECT_TRUE(unit.idle());
  // commands() lists command words only; the data records that followed are not in it.
  EXPECT_EQ(unit.commands(), std::vector<std::string>{c.word});
}

// Test names are the command words. The firmware case is the largest, at 512 × 64 = 32768 bytes.
// The last three cases take a single record without acknowledging it.
INSTANTIATE_TEST_SUITE_P(
    Commands, IntakeTest,
    testing::Values(
        IntakeCase{"QVX2000PROMxxx", 64, 256, true, [](const UnitMemory& m) { return bytesOf(m.image); }},
        IntakeCase{"QVX2000EEPRxxx", 64, 2, true, [](const UnitMemory& m) { return bytesOf(m.settings); }},
        IntakeCase{"QVXMASKxxxxxxx", 64, 10, true, [](const UnitMemory& m) { return bytesOf(m.screenText); }},
        IntakeCase{"QVXFLASHFONTxx", 64, 56, true, [](const UnitMemory& m) { return bytesOf(m.charset); }},
        IntakeCase{"QVXFLASHFIRMxx", 64, 512, true, [](const UnitMemory& m) { return bytesOf(m.firmware); }},
        IntakeCase{"QVXSCRWRITExxx", 210, 1, true, [](const UnitMemory& m) { return bytesOf(m.zones); }},
        IntakeCase{"QVXFLASHVIDEOx", 64, 1, false, [](const UnitMemory& m) { return bytesOf(m.videoBlock); }},
        IntakeCase{"TIMEQVXxxxxxxx", 64, 1, false, [](const UnitMemory& m) { return bytesOf(m.clockBlock); }},
        IntakeCase{"QVXTIMERWRITEx", 8, 1, false, [](const UnitMemory& m) { return bytesOf(m.scrambler); }}),
    [](const auto& info) { return std::string(info.param.word); });

// A command after which the unit sends blocks, each further one only after the tool's acknowledgement.
struct BlockReadCase {
  // Command record that starts the read.
  const char* word;
  // Number of 64-byte blocks the unit sends before it stops answering acknowledgements.
  std::size_t blocks;
  // The bytes all blocks together must add up to, read from the unit's memory after the exchange.
  std::function<Bytes(const UnitMemory&)> expected;
};

void PrintTo(const BlockReadCase& c, std::ostream* out) { *out << c.word; }

class BlockReadTest : public testing::TestWithParam<BlockReadCase> {};

TEST_P(BlockReadTest, SendsOneBlockPerAcknowledgement) {
  const auto& c = GetParam();
  UnitMemory memory;
  // Distinct patterns in the three areas mean a block taken from the wrong area cannot match by
  // accident.
  const auto image = pattern(16384, 1);
  const auto settings = pattern(128, 2);
  const auto text = pattern(640, 3);
  std::copy(image.begin(), image.end(), memory.image.begin());
  std::copy(settings.begin(), settings.end(), memory.settings.begin());
  std::copy(text.begin(), text.end(), memory.screenText.begin());
  // The unit starts from this prepared memory; the expectation later reads the unit's own memory.
  Unit unit(memory);

  unit.receive(command(c.word));
  Bytes read = unit.takeOutbox();
  // The unit sends the first block straight after the command.
  ASSERT_EQ(read.size(), 64u) << "the first block needs no acknowledgement";
  for (std::size_t i = 1; i < c.blocks; ++i) {
    // The first byte of the acknowledgement alone must not release the next block.
    unit.receive(Bytes{0x1B});
    ASSERT_TRUE(unit.takeOutbox().empty()) << "half an acknowledgement is not one";
    // The second byte completes the acknowledgement and releases exactly one block.
    unit.receive(Bytes{0x06});
    const auto block = unit.takeOutbox();
    ASSERT_EQ(block.size(), 64u) << "block " << i;
    read = join(read, block);
  }
  // One acknowledgement after the last block ends the read without drawing any reply.
  unit.receive(ack());
  EXPECT_TRUE(unit.takeOutbox().empty()) << "nothing after the last block";
  EXPECT_EQ(read, c.expected(unit.memory()));
  EXPECT_TRUE(unit.idle());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BlockReadTest,
    testing::Values(BlockReadCase{"PROMREADqvxxxx", 256, [](const UnitMemory& m) { return bytesOf(m.image); }},
                    BlockReadCase{"EEPROMREADxxxx", 2, [](const UnitMemory& m) { return bytesOf(m.settings); }},
                    // Ten text blocks and one more of the unit's choosing.
                    BlockReadCase{"FLASHREADqvxxx", 11, [](const UnitMemory& m) {
                                    // 640 text bytes followed by 64 bytes of 0xFF: 11 × 64 = 704
                                    // bytes in all.
                                    return join(bytesOf(m.screenText), Bytes(64, 0xFF));
                                  }}),
    [](const auto& info) { return std::string(info.param.word); });

// Both read commands answer at once with the whole area (210 zone bytes, 8 scrambler bytes), with
// no acknowledgement in front.
TEST(UnitCommands, ZonesAndScramblerAreSentWithoutAcknowledgement) {
  Unit unit;
  const auto zones = pattern(210, 4);
  const auto scrambler = Bytes{0x01, 0x08, 0x1E, 0x12, 0x11, 0x05, 0x34, 0x3E};
  // memory() gives write access, so the areas are filled in place after the unit is built.
  std::copy(zones.begin(), zones.end(), unit.memory().zones.begin());
  std::copy(scrambler.begin(), scrambler.end(), unit.memory().scrambler.begin());

  unit.receive(command("QVXSCRREADxxxx"));
  EXPECT_EQ(unit.takeOutbox(), zones);
  unit.receive(command("QVXTIMERREADxx"));
  EXPECT_EQ(unit.takeOutbox(), scrambler);
  EXPECT_TRUE(unit.idle());
}

// Follows the order the tool uses for these two writes. The zones record is acknowledged; the
// scrambler record is not.
TEST(UnitCommands, ZonesWriteThenTimerWriteAsTheToolSendsThem) {
  Unit unit;
  const auto zones = pattern(210, 5);
  const auto scrambler = Bytes{0x02, 0, 0, 0x12, 0, 0, 0x34, 0};
  unit.receive(command("QVXSCRWRITExxx"));
  EXPECT_EQ(unit.takeOutbox(), ack());
  unit.receive(zones);
  EXPECT_EQ(unit.takeOutbox(), ack());
  unit.receive(command("QVXTIMERWRITEx"));
  EXPECT_EQ(unit.takeOutbox(), ack());
  unit.receive(scrambler);
  EXPECT_TRUE(unit.takeOutbox().empty()) << "nothing is awaited after the scrambler block";
  EXPECT_EQ(Bytes(unit.memory().zones.begin(), unit.memory().zones.end()), zones);
  EXPECT_EQ(Bytes(unit.memory().scrambler.begin(), unit.memory().scrambler.end()), scrambler);
}

TEST(UnitCommands, PictureScanSendsLinesInOrderAndRestartsWithEachScan) {
  Unit unit;
  // The scan picture is read as rows of 352 bytes; row y starts at y × 352.
  const auto& picture = unit.memory().scanPicture;
  auto line = [&](std::size_t y) {
    return Bytes(picture.begin() + y * 352, picture.begin() + (y + 1) * 352);
  };
  // Guards the test itself: if the picture were uniform, lines sent in the wrong order would still
  // match.
  ASSERT_NE(line(0), line(35)) << "the test picture should tell lines apart";

  unit.receive(command("QVXSCANSTARTxx"));
  EXPECT_EQ(unit.takeOutbox(), ack());
  // 280 scan requests after the start return rows 0 to 279, one row per request.
  for (std::size_t y = 0; y < 280; ++y) {
    unit.receive(command("QVXSCANxxxxxxx"));
    ASSERT_EQ(unit.takeOutbox(), line(y)) << "line " << y;
  }
  // Forty more requests run past the last row; what they return is drained without being checked.
  for (int i = 0; i < 40; ++i) unit.receive(command("QVXSCANxxxxxxx"));
  unit.takeOutbox();
  unit.receive(command("QVXSCANSTARTxx"));
  unit.receive(command("QVXSCANxxxxxxx"));
  // A new scan start sends its acknowledgement and resets the row, so the next request returns row
  // 0 again.
  EXPECT_EQ(unit.takeOutbox(), join(ack(), line(0)));
}

// A fuse command draws no reply, is counted by fuseCommands, and leaves the unit idle.
TEST(UnitCommands, FuseCommandIsRecordedAndNotAnswered) {
  Unit unit;
  unit.receive(command("FUSESETQVXxxxx"));
  EXPECT_TRUE(unit.takeOutbox().empty());
  EXPECT_EQ(unit.fuseCommands(), 1);
  EXPECT_TRUE(unit.idle());
}

TEST(UnitCommands, ClockBlockSetsTheClockFromItsDigits) {
  Unit unit;
  // Twelve digits are read in pairs: 05 03 11 09 15 42 gives UnitClock{5,3,11,9,15,42}. The 0xAA
  // padding up to 64 bytes is outside the digits and is not read as part of the clock.
  Bytes block = {'0', '5', '0', '3', '1', '1', '0', '9', '1', '5', '4', '2'};
  block.resize(64, 0xAA);
  // The command and its block arrive in one write; the unit still splits them into two records.
  unit.receive(join(command("TIMEQVXxxxxxxx"), block));
  EXPECT_EQ(unit.takeOutbox(), ack());
  ASSERT_TRUE(unit.memory().clock.has_value());
  EXPECT_EQ(*unit.memory().clock, (unitsim::UnitClock{5, 3, 11, 9, 15, 42}));

  // A space in place of one digit makes the block invalid as a clock value.
  block[3] = ' ';
  unit.receive(join(command("TIMEQVXxxxxxxx"), block));
  EXPECT_EQ(*unit.memory().clock, (unitsim::UnitClock{5, 3, 11, 9, 15, 42}))
      << "a block that is not all digits leaves the clock";
  EXPECT_EQ(unit.memory().clockBlock[3], ' ') << "but is kept as it came";
}

TEST(UnitCommands, UnknownRecordsStrayBytesAndLateAcknowledgementsAreDropped) {
  Unit unit;
  // Differs from the image write command only in its last character, so it is recorded as an
  // unknown command and draws no reply.
  unit.receive(command("QVX2000PROMxxy"));
  // Bytes that start no known record are kept as one stray item.
  unit.receive(Bytes{0x00, 0x41});
  // An acknowledgement while nothing is awaited is recorded and dropped, with no reply.
  unit.receive(ack());
  // A record broken off by the start of the next one does not swallow it.
  unit.receive(Bytes{0x1B, 'Q', 'V'});
  // The command is still recognised right after the broken record, and draws the first settings
  // block.
  unit.receive(command("EEPROMREADxxxx"));
  EXPECT_EQ(unit.takeOutbox(), Bytes(unit.memory().settings.begin(), unit.memory().settings.begin() + 64));

  const auto& items = unit.received();
  // In order: unknown command, stray bytes, acknowledgement, broken record, command.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].kind, Received::Kind::UnknownCommand);
  EXPECT_EQ(items[0].text, "QVX2000PROMxxy");
  EXPECT_EQ(items[1].kind, Received::Kind::Stray);
  EXPECT_EQ(items[1].bytes, (Bytes{0x00, 0x41}));
  EXPECT_EQ(items[2].kind, Received::Kind::Acknowledgement);
  EXPECT_EQ(items[3].kind, Received::Kind::Stray);
  EXPECT_EQ(items[3].bytes, (Bytes{0x1B, 'Q', 'V'}));
  EXPECT_EQ(items[4].kind, Received::Kind::Command);
  EXPECT_EQ(unit.commands(), (std::vector<std::string>{"QVX2000PROMxxy", "EEPROMREADxxxx"}));
}

TEST(UnitCommands, RepliesGoToTheSenderWhenThereIsOne) {
  Unit unit;
  Bytes seen;
  // Once a send callback is set, replies go to it instead of collecting in the outbox.
  unit.onSend([&](std::span<const std::uint8_t> bytes) { seen.insert(seen.end(), bytes.begin(), bytes.end()); });
  unit.receive(command("QVXSCANSTARTxx"));
  EXPECT_EQ(seen, ack());
  EXPECT_TRUE(unit.takeOutbox().empty());
}

TEST(UnitCommands, ACommandEndsAReadBackHalfWay) {
  Unit unit;
  unit.receive(command("PROMREADqvxxxx"));
  // This acknowledgement draws the second image block, leaving the read-back half done.
  unit.receive(ack());
  unit.takeOutbox();
  // A new command in the middle of the read-back is answered normally.
  unit.receive(command("QVXSCANSTARTxx"));
  EXPECT_EQ(unit.takeOutbox(), ack());
  // This acknowledgement no longer draws an image block, because the command ended the read-back.
  unit.receive(ack());
  EXPECT_TRUE(unit.takeOutbox().empty()) << "the read-back is over";
}

}  // namespace
