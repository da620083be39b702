/*
 * Checks the fault switches in Unit::faults and the unit's timing. Each record is received at a
 * given millisecond through sendAt, the clock is moved forward with at, and each check looks at
 * what had become due by then. Step numbers count every record received, commands and blocks
 * alike, over the unit's whole life. After a fault, expectNextRequestUnderstood checks that a
 * later settings read is answered as a new command, so the unit has left the broken exchange.
 */
#include <gtest/gtest.h>

#include "core/unit.h"
#include "wire_bytes.h"

using namespace wirebytes;
using unitsim::Received;
using unitsim::Unit;

namespace {

class UnitFaults : public testing::Test {
 protected:
  // Delivers one record at time ms and returns everything sent up to that moment.
  Bytes sendAt(std::int64_t ms, const Bytes& item) {
    unit.receive(item, ms);
    return unit.takeOutbox();
  }
  // Moves the unit's clock to ms and returns the replies that fell due.
  Bytes at(std::int64_t ms) {
    unit.advance(ms);
    return unit.takeOutbox();
  }
  // The b-th 64-byte block of the settings area, which is what a settings read sends as its block
  // b.
  Bytes settingsBlock(int b) const {
    const auto& s = unit.memory().settings;
    return Bytes(s.begin() + 64 * b, s.begin() + 64 * (b + 1));
  }
  // The unit has given up and answers the next request as new.
  void expectNextRequestUnderstood(std::int64_t ms) {
    EXPECT_EQ(sendAt(ms, command("EEPROMREADxxxx")), settingsBlock(0));
  }

  Unit unit;
};

TEST_F(UnitFaults, SilentStepWithholdsThatReplyAndEndsTheExchange) {
  unit.faults().silentAtStep = 3;
  EXPECT_EQ(sendAt(0, command("QVX2000PROMxxx")), ack());  // step 1
  EXPECT_EQ(sendAt(1, pattern(64, 0)), ack());              // step 2
  // Step 3, the second block, gets no reply.
  EXPECT_TRUE(sendAt(2, pattern(64, 1)).empty());           // step 3
  // Even ten seconds later, the withheld reply never comes.
  EXPECT_TRUE(at(10000).empty());
  EXPECT_EQ(unit.steps(), 3);
  expectNextRequestUnderstood(10001);
  // image[64] is the first byte of the second block, so the silent step still stored its data.
  EXPECT_EQ(unit.memory().image[64], pattern(64, 1)[0]) << "the block itself was taken";
}

TEST_F(UnitFaults, WrongReplyReplacesTheAcknowledgement) {
  struct Case {
    Bytes wrong;
  };
  // Three wrong replies: one swaps the second byte, one the first, and one is a single byte.
  for (const auto& c : {Case{{0x1B, 0x15}}, Case{{0x06, 0x1B}}, Case{{0x1B}}}) {
    Unit fresh;
    // Each case starts from a fresh unit so step 2 is again the first block.
    unit = fresh;
    unit.faults().wrongReplyAtStep = 2;
    unit.faults().wrongReply = c.wrong;
    EXPECT_EQ(sendAt(0, command("QVXFLASHFONTxx")), ack());
    // The wrong bytes arrive where the acknowledgement would have been.
    EXPECT_EQ(sendAt(1, pattern(64, 0)), c.wrong);
    EXPECT_TRUE(unit.idle());
    expectNextRequestUnderstood(2);
  }
}

TEST_F(UnitFaults, WrongReplyInTheReadBackReplacesTheBlock) {
  unit.faults().wrongReplyAtStep = 2;
  sendAt(0, command("PROMREADqvxxxx"));
  // Step 2 is the tool's acknowledgement; the block it should draw is replaced by the wrong reply.
  EXPECT_EQ(sendAt(1, ack()), (Bytes{0x1B, 0x15}));
  EXPECT_TRUE(sendAt(2, ack()).empty()) << "the read-back is over";
}

TEST_F(UnitFaults, LateReplyComesAfterTheToolsTimeOut) {
  unit.faults().lateReplyAtStep = 1;
  // Sent at 1000 and due at 3500, so the late reply arrives 2500 ms after the request.
  EXPECT_TRUE(sendAt(1000, command("QVXSCANSTARTxx")).empty());
  EXPECT_TRUE(at(3499).empty());
  EXPECT_EQ(at(3500), ack());

  unit.faults().lateReplyAtStep = 3;  // 2 is the acknowledgement of the command
  // Step 1 was the scan start, step 2 is the next command, and step 3 its block. That block, sent
  // at 4010, is answered 2001 ms later, at 6011.
  unit.faults().lateReplyMs = 2001;
  EXPECT_EQ(sendAt(4000, command("QVX2000EEPRxxx")), ack());
  EXPECT_TRUE(sendAt(4010, pattern(64, 0)).empty());
  EXPECT_TRUE(at(6010).empty());
  EXPECT_EQ(at(6011), ack());
  expectNextRequestUnderstood(6012);
}

TEST_F(UnitFaults, DelayHoldsBackEveryReplyAndKeepsTheirOrder) {
  unit.faults().delayMs = 300;
  EXPECT_TRUE(sendAt(0, command("EEPROMREADxxxx")).empty());
  // nextWakeMs tells the caller when the held reply falls due.
  EXPECT_EQ(unit.nextWakeMs(), 300);
  EXPECT_TRUE(at(299).empty());
  EXPECT_EQ(at(300), settingsBlock(0));
  // Each reply is held for 300 ms from its own request: an acknowledgement at 400 releases a block
  // at 700.
  EXPECT_TRUE(sendAt(400, ack()).empty());
  EXPECT_EQ(at(700), settingsBlock(1));
}

TEST_F(UnitFaults, SplitRepliesArriveInPiecesAtTheirGap) {
  unit.faults().splitSize = 20;
  unit.faults().splitGapMs = 5;
  // With pieces of 20 bytes spaced 5 ms apart, the block arrives at 0, 5, 10 and 15 ms as 20 + 20
  // + 20 + 4 bytes.
  Bytes read = sendAt(0, command("EEPROMREADxxxx"));
  EXPECT_EQ(read.size(), 20u);
  // At 4 ms the second piece is not yet due.
  read = join(read, at(4));
  EXPECT_EQ(read.size(), 20u);
  read = join(read, at(5));
  EXPECT_EQ(read.size(), 40u);
  read = join(read, at(15));
  EXPECT_EQ(read, settingsBlock(0));
}

TEST_F(UnitFaults, ExtraBytesFollowEveryReplyInTheSameWrite) {
  unit.faults().extraBytes = {0x1B, 0x06, 0x55};
  // The acknowledgement is followed by the three extra bytes in the same write.
  EXPECT_EQ(sendAt(0, command("QVXSCANSTARTxx")), (Bytes{0x1B, 0x06, 0x1B, 0x06, 0x55}));
  EXPECT_EQ(sendAt(1, command("QVXTIMERREADxx")),
            join(Bytes(unit.memory().scrambler.begin(), unit.memory().scrambler.end()), {0x1B, 0x06, 0x55}));
}

TEST_F(UnitFaults, StopAfterBlocksWhileReceiving) {
  unit.faults().stopAfterBlocks = 3;
  const auto before = unit.memory().image;
  EXPECT_EQ(sendAt(0, command("QVX2000PROMxxx")), ack());
  // The first three blocks are taken and acknowledged.
  for (unsigned b = 0; b < 3; ++b) EXPECT_EQ(sendAt(1, pattern(64, b)), ack()) << b;
  EXPECT_TRUE(sendAt(2, pattern(64, 3)).empty());
  // Block 3 would start at image offset 192; that byte is unchanged.
  EXPECT_EQ(unit.memory().image[3 * 64], before[3 * 64]) << "the unit had stopped: block 3 not kept";
  // The block is still recorded as received, but marked as not stored.
  EXPECT_FALSE(unit.received().back().stored);
  expectNextRequestUnderstood(3);
}

TEST_F(UnitFaults, StopAfterBlocksWhileSending) {
  unit.faults().stopAfterBlocks = 2;
  EXPECT_EQ(sendAt(0, command("PROMREADqvxxxx")).size(), 64u);
  // The second block comes; the limit of 2 is reached.
  EXPECT_EQ(sendAt(1, ack()).size(), 64u);
  EXPECT_TRUE(sendAt(2, ack()).empty());
  EXPECT_TRUE(unit.idle());

  // The count starts again with every exchange.
  EXPECT_EQ(sendAt(3, command("PROMREADqvxxxx")).size(), 64u);
  // A new read-back gets its two blocks again, which shows the count restarted.
  EXPECT_EQ(sendAt(4, ack()).size(), 64u);
}

// Picture scan lines count as blocks: after two lines, the third request gets nothing.
TEST_F(UnitFaults, StopAfterLinesOfAPictureScan) {
  unit.faults().stopAfterBlocks = 2;
  EXPECT_EQ(sendAt(0, command("QVXSCANSTARTxx")), ack());
  EXPECT_EQ(sendAt(1, command("QVXSCANxxxxxxx")).size(), 352u);
  EXPECT_EQ(sendAt(2, command("QVXSCANxxxxxxx")).size(), 352u);
  EXPECT_TRUE(sendAt(3, command("QVXSCANxxxxxxx")).empty());
}

TEST_F(UnitFaults, ExchangeHeardNothingOfForTooLongIsAbandoned) {
  // The tool gave up after a block; its next command must not become block data.
  sendAt(0, command("QVX2000PROMxxx"));
  sendAt(10, pattern(64, 0));
  // The last record came at 10 ms, so with the 2000 ms default the exchange is dropped at 2010.
  EXPECT_EQ(unit.nextWakeMs(), 2010);
  expectNextRequestUnderstood(2010);
  // received() holds the command, the block, and then the abandonment as its own item.
  EXPECT_EQ(unit.received()[2].kind, Received::Kind::Abandoned);

  Unit patient;
  // A value of 0 turns abandonment off.
  patient.setAbandonAfterMs(0);
  patient.receive(command("QVX2000PROMxxx"), 0);
  patient.receive(command("EEPROMREADxxxx"), 100000);
  // Only the image command's acknowledgement is queued; the settings read went into the block
  // being collected and drew nothing.
  EXPECT_EQ(patient.takeOutbox(), ack()) << "without abandonment the record was taken as data";
  // With abandonment off, the unit has nothing scheduled.
  EXPECT_FALSE(patient.nextWakeMs().has_value());
}

TEST_F(UnitFaults, CommandArrivingBeforeTheSilenceRunsOutIsBlockData) {
  sendAt(0, command("QVX2000PROMxxx"));
  // 1999 ms is within the 2000 ms limit, so the record is taken as block data and draws no reply.
  EXPECT_TRUE(sendAt(1999, command("EEPROMREADxxxx")).empty());
  EXPECT_EQ(unit.received().back().kind, Received::Kind::Command) << "still collecting the block";
}

TEST_F(UnitFaults, PacingSpendsTenBitsPerByte) {
  // Ten bits per byte: 10 / 9600 s ≈ 1.0417 ms a byte. The acknowledgement's two bytes are done at
  // 1.04 and 2.08 ms.
  unit.setBaud(9600);  // 1041.7 microseconds a byte
  EXPECT_TRUE(sendAt(0, command("QVXSCANSTARTxx")).empty());
  EXPECT_EQ(at(1).size(), 0u);
  EXPECT_EQ(at(2).size(), 1u);
  EXPECT_EQ(at(3).size(), 1u);

  // A block after it waits for the line: 64 bytes take 66.7 ms.
  EXPECT_TRUE(sendAt(10, command("EEPROMREADxxxx")).empty());
  // The block starts at 10 ms and its 64 bytes end at about 76.67 ms. By 76 ms, 63 bytes have gone
  // (63 × 1.0417 ≈ 65.6 ms after the start).
  EXPECT_EQ(at(76).size(), 63u);
  EXPECT_EQ(at(77), Bytes(1, settingsBlock(0).back()));
}

TEST_F(UnitFaults, PacedRepliesQueueBehindEachOther) {
  unit.setBaud(1200);  // 8.33 ms a byte
  sendAt(0, command("QVXSCANSTARTxx"));
  sendAt(1, command("QVXTIMERREADxx"));
  // Acknowledgement bytes finish at 8.33 and 16.67 ms, so only one has gone by 16 ms.
  EXPECT_EQ(at(16).size(), 1u);
  EXPECT_EQ(at(17).size(), 1u) << "the acknowledgement has left";
  // 8 more bytes from 16.7 ms on end at 83.3 ms.
  EXPECT_EQ(at(83).size(), 7u) << "the scrambler bytes followed it, not overlapped it";
  EXPECT_EQ(at(84).size(), 1u);
}

}  // namespace
