#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "platform/serial.h"
#include "pty.h"
#include "scoped_env.h"

namespace {

// Pumps events until the condition holds or the time is up; the default
// leaves room for a machine loaded by the sanitizer suite beside.
template <typename Condition>
bool PumpUntil(Condition done, int timeoutMs = kPtyPatienceMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

class SerialOnPty : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty.ok()); }

  Pty pty;
  ScopedEnv env{"QVX_SERIAL_PORT", pty.path().c_str()};
  TSerial serial;
};

}  // namespace

TEST(SerialDefaults, StartWith57600EightNoneOneAndNoHandshake) {
  const TSerial serial;
  EXPECT_EQ(serial.settings.baudRate, 57600);
  EXPECT_EQ(serial.settings.dataBits, 8);
  EXPECT_EQ(serial.settings.parity, SerialSettings::Parity::None);
  EXPECT_EQ(serial.settings.stopBits, SerialSettings::StopBits::One);
  EXPECT_EQ(serial.settings.flow, SerialSettings::Flow::None);
  EXPECT_FALSE(serial.isActive());
}

TEST(SerialDefaults, ComPortOneUnlessTheEnvironmentNamesAnother) {
  {
    const ScopedEnv env("QVX_SERIAL_PORT", nullptr);
    EXPECT_EQ(TSerial::DefaultPortName(), "/dev/ttyS0");
  }
  const ScopedEnv env("QVX_SERIAL_PORT", "/dev/pts/77");
  TSerial serial;
  EXPECT_EQ(serial.portName(), "/dev/pts/77");
  serial.settings.portName = "/dev/ttyUSB0";
  EXPECT_EQ(serial.portName(), "/dev/ttyUSB0");
}

TEST(SerialDefaults, AFailedOpenReturnsFalseAndLeavesThePortClosed) {
  const ScopedEnv env("QVX_SERIAL_PORT", "/nonexistent/qvx-port");
  TSerial serial;
  EXPECT_FALSE(serial.setActive(true));
  EXPECT_FALSE(serial.isActive());
  EXPECT_TRUE(serial.setActive(false));
}

TEST_F(SerialOnPty, OpensThePortTheEnvironmentNamesAndCloses) {
  ASSERT_TRUE(serial.setActive(true));
  EXPECT_TRUE(serial.isActive());
  EXPECT_TRUE(serial.setActive(false));
  EXPECT_FALSE(serial.isActive());
  EXPECT_TRUE(serial.setActive(false));
}

TEST_F(SerialOnPty, OpeningAnOpenPortKeepsWhatIsQueued) {
  ASSERT_TRUE(serial.setActive(true));
  pty.write({1, 2, 3});
  ASSERT_TRUE(PumpUntil([&] { return serial.bytesWaiting() == 3; }));
  EXPECT_TRUE(serial.setActive(true));
  EXPECT_EQ(serial.bytesWaiting(), 3u);
}

TEST_F(SerialOnPty, EverySentByteGoesOutBeforeThePortCloses) {
  ASSERT_TRUE(serial.setActive(true));
  std::vector<uint8_t> block(600);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7);
  serial.send(block.data(), block.size());
  serial.setActive(false);
  EXPECT_EQ(pty.read(block.size()), block);
}

// The unit answers each block before the next goes out: waiting for the event
// loop (and the repaints queued there) to write it would slow every block.
TEST_F(SerialOnPty, SentBytesReachTheLineWithoutWaitingForTheEventLoop) {
  ASSERT_TRUE(serial.setActive(true));
  std::vector<uint8_t> block(64);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 3);
  serial.send(block.data(), block.size());
  EXPECT_EQ(pty.read(block.size(), 1000), block);
}

// More than the terminal takes at once: the send returns, and the rest
// follows from the event loop, in order.
TEST_F(SerialOnPty, WhatTheLineCannotTakeYetFollowsFromTheEventLoop) {
  ASSERT_TRUE(serial.setActive(true));
  std::vector<uint8_t> bytes(256 * 1024);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
  serial.send(bytes.data(), bytes.size());
  EXPECT_EQ(pty.readWhilePumping(bytes.size()), bytes);
}

TEST_F(SerialOnPty, ReadTakesAtMostTheAskedCountAndLeavesTheRest) {
  ASSERT_TRUE(serial.setActive(true));
  pty.write({0x1B, 0x06, 0x41});
  ASSERT_TRUE(PumpUntil([&] { return serial.bytesWaiting() == 3; }));
  uint8_t buffer[2] = {};
  EXPECT_EQ(serial.read(buffer, 2), 2u);
  EXPECT_EQ(buffer[0], 0x1B);
  EXPECT_EQ(buffer[1], 0x06);
  EXPECT_EQ(serial.bytesWaiting(), 1u);
}

TEST_F(SerialOnPty, RxCharIsRaisedAndUnreadBytesStayQueued) {
  int events = 0;
  serial.onRxChar = [&] { ++events; };
  ASSERT_TRUE(serial.setActive(true));
  pty.write({0x1B});
  ASSERT_TRUE(PumpUntil([&] { return events >= 1; }));
  pty.write({0x06});
  ASSERT_TRUE(PumpUntil([&] { return serial.bytesWaiting() == 2; }));
  EXPECT_GE(events, 2);
}

// Bytes that arrive while the handler pumps events get their own event after
// it returns; the handler is never entered twice at once.
TEST_F(SerialOnPty, BytesArrivingDuringTheHandlerRaiseAnotherEventWithoutNesting) {
  int depth = 0;
  int deepest = 0;
  std::vector<uint8_t> received;
  bool wroteSecond = false;
  serial.onRxChar = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    uint8_t buffer[16];
    const size_t n = serial.read(buffer, sizeof buffer);
    received.insert(received.end(), buffer, buffer + n);
    if (!wroteSecond) {
      wroteSecond = true;
      pty.write({0x22});
      PumpUntil([&] { return serial.bytesWaiting() > 0; }, 1000);
    }
    --depth;
  };
  ASSERT_TRUE(serial.setActive(true));
  pty.write({0x11});
  ASSERT_TRUE(PumpUntil([&] { return received.size() >= 2; }));
  EXPECT_EQ(received, (std::vector<uint8_t>{0x11, 0x22}));
  EXPECT_EQ(deepest, 1);
}

// A hung-up terminal reports a failed read on every turn of the event loop;
// the port must close and say so once, not keep the loop busy.
TEST_F(SerialOnPty, AFarEndThatHangsUpClosesThePortAndReportsItOnce) {
  std::vector<std::string> lost;
  serial.onPortLost = [&](const std::string& name) {
    lost.push_back(name);
    return true;
  };
  ASSERT_TRUE(serial.setActive(true));
  pty.hangUp();
  ASSERT_TRUE(PumpUntil([&] { return !lost.empty(); }));
  EXPECT_FALSE(serial.isActive());
  EXPECT_EQ(serial.bytesWaiting(), 0u);
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(lost, std::vector<std::string>{pty.path()});
}

TEST_F(SerialOnPty, AHangUpWhileSendingIsReportedAndTheSendComesBack) {
  int lost = 0;
  serial.onPortLost = [&](const std::string&) { return ++lost > 0; };
  ASSERT_TRUE(serial.setActive(true));
  pty.hangUp();
  const std::vector<uint8_t> block(64, 0x55);
  serial.send(block.data(), block.size());
  ASSERT_TRUE(PumpUntil([&] { return lost > 0; }));
  EXPECT_FALSE(serial.isActive());
  serial.send(block.data(), block.size());
  EXPECT_EQ(lost, 1);
}

// The owner may be in the middle of a step when the port goes; it is asked
// again until it can take the loss.
TEST_F(SerialOnPty, ALossTheOwnerCannotTakeYetIsRaisedAgain) {
  int asked = 0;
  serial.onPortLost = [&](const std::string&) { return ++asked >= 3; };
  ASSERT_TRUE(serial.setActive(true));
  pty.hangUp();
  ASSERT_TRUE(PumpUntil([&] { return asked >= 3; }));
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(serial.isActive());
}

TEST_F(SerialOnPty, ClosingByTheOwnerIsNoLoss) {
  int lost = 0;
  serial.onPortLost = [&](const std::string&) { return ++lost > 0; };
  ASSERT_TRUE(serial.setActive(true));
  serial.setActive(false);
  pty.hangUp();
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(lost, 0);
}

TEST_F(SerialOnPty, AfterALossTheNextPortOpensAndCarriesBytes) {
  int lost = 0;
  serial.onPortLost = [&](const std::string&) { return ++lost > 0; };
  ASSERT_TRUE(serial.setActive(true));
  pty.hangUp();
  ASSERT_TRUE(PumpUntil([&] { return lost == 1; }));

  Pty next;
  ASSERT_TRUE(next.ok());
  serial.settings.portName = next.path();
  ASSERT_TRUE(serial.setActive(true));
  next.write({0x1B, 0x06});
  ASSERT_TRUE(PumpUntil([&] { return serial.bytesWaiting() == 2; }));
  const std::vector<uint8_t> record{0x1B, 'T', 'I', 'M', 'E'};
  serial.send(record.data(), record.size());
  std::vector<uint8_t> sent;
  ASSERT_TRUE(PumpUntil([&] {
    const auto more = next.read(record.size() - sent.size(), 0);
    sent.insert(sent.end(), more.begin(), more.end());
    return sent.size() >= record.size();
  }));
  EXPECT_EQ(sent, record);
  EXPECT_TRUE(serial.isActive());
  EXPECT_EQ(lost, 1);
}

// A line that takes nothing for a while (the far end not reading) does not
// hold up send; what was sent follows in order once the line moves.
TEST_F(SerialOnPty, SendOnAStalledLineQueuesAndTheBytesFollowInOrder) {
  ASSERT_TRUE(serial.setActive(true));
  std::vector<uint8_t> sent;
  for (int block = 0; block < 4096; ++block) {
    std::vector<uint8_t> bytes(64);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(block * 3 + i);
    serial.send(bytes.data(), bytes.size());
    sent.insert(sent.end(), bytes.begin(), bytes.end());
  }
  std::vector<uint8_t> arrived;
  ASSERT_TRUE(PumpUntil(
      [&] {
        const auto more = pty.read(sent.size() - arrived.size(), 0);
        arrived.insert(arrived.end(), more.begin(), more.end());
        return arrived.size() >= sent.size();
      },
      20000));
  EXPECT_EQ(arrived, sent);
  EXPECT_TRUE(serial.isActive());
}
