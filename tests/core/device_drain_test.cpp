#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "device/protocol_states.h"
#include "device_fakes.h"

// Bytes that come before a request's record has gone out are left over from
// an earlier exchange (or noise): none of them may be taken as the reply,
// neither those already waiting, nor those that arrive while the request
// drains the port, with or without an event of their own.
namespace devtest {
namespace {

struct RequestCase {
  const char* name;
  std::function<void(LinkRig&)> start;
  Bytes record;
  int state;
  bool drains;  // waits for bytes still under way before sending
};

const std::vector<RequestCase>& Requests() {
  static const std::vector<RequestCase> cases = {
      {"program", [](LinkRig& r) { r.link->tt1Click(); }, Record("QVX2000PROMxxx"), psProgramAck, true},
      {"read-back", [](LinkRig& r) { r.link->Einlesen1Click(); }, Record("PROMREADqvxxxx"), psReadBlock, true},
      {"info", [](LinkRig& r) { r.link->JIXInfo1Click(); }, Record("EEPROMREADxxxx"), psInfoBlock, true},
      {"clock", [](LinkRig& r) { r.link->QVXUhrsetzen1Click(); }, Record("TIMEQVXxxxxxxx"), psClockAck, false},
      {"video", [](LinkRig& r) { r.link->SendVideoSettings(); }, Record("QVXFLASHVIDEOx"), psVideoAck, false},
      {"character set", [](LinkRig& r) { r.link->SendCharset(r.state.CharsetBuffer); }, Record("QVXFLASHFONTxx"),
       psCharsetAck, true},
      {"firmware", [](LinkRig& r) { r.link->SendFirmware(r.state.FirmwareBuffer); }, Record("QVXFLASHFIRMxx"),
       psFirmwareAck, true},
      {"fuses", [](LinkRig& r) { r.link->SetAVRFuses1Click(); }, Record("FUSESETQVXxxxx"), psIdle, false},
      {"zone write", [](LinkRig& r) { r.link->StartZoneWrite(); }, Record("QVXSCRWRITExxx"), psZoneWriteAck, true},
      {"zone read", [](LinkRig& r) { r.link->StartZoneRead(); }, Record("QVXSCRREADxxxx"), psZoneData, true},
      {"picture scan", [](LinkRig& r) { r.link->StartPictureScan(); }, Record("QVXSCANSTARTxx"), psScanStartAck,
       true},
  };
  return cases;
}

// Every kind of reply some request waits for, one after the other.
Bytes AnyReply() {
  Bytes bytes = kAck;
  for (size_t size : {64u, 210u, 352u, 8u}) bytes.insert(bytes.end(), size, 0x5A);
  return bytes;
}

struct DrainRig : LinkRig {
  int zoneStores = 0, scanLines = 0;
  DrainRig() {
    state.CursorState.imageLoaded = 1;
    hooks.zoneBits = [] { return std::span<const uint8_t>(); };
    hooks.storeZoneBits = [this](std::span<const uint8_t, 210>) { ++zoneStores; };
    hooks.storeScanLine = [this](int, std::span<const uint8_t, 352>) { ++scanLines; };
    Rebuild();
  }

  // Nothing after the record, nothing handled, nothing left waiting.
  void ExpectOnlyTheRecordWent(const RequestCase& c) {
    ASSERT_EQ(port.sent.size(), 1u);
    EXPECT_EQ(port.sent[0], c.record);
    EXPECT_EQ(state.ProtocolState, c.state);
    EXPECT_TRUE(port.rx.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(zoneStores + scanLines, 0);
    if (c.state != psIdle && c.state != psClockAck && c.state != psVideoAck) {
      EXPECT_EQ(state.blockCounter, 0);
    }
    EXPECT_TRUE(progress.positions.empty());
    EXPECT_TRUE(progress.captions.empty());
  }
};

TEST(DeviceDrain, BytesWaitingWhenTheRequestStartsAreDropped) {
  for (const RequestCase& c : Requests()) {
    SCOPED_TRACE(c.name);
    DrainRig rig;
    rig.port.setActive(true);
    rig.port.arrive(AnyReply());
    c.start(rig);
    rig.ExpectOnlyTheRecordWent(c);
  }
}

TEST(DeviceDrain, RepliesThatArriveDuringTheDrainAreDropped) {
  for (bool withEvent : {true, false}) {
    for (const RequestCase& c : Requests()) {
      if (!c.drains) continue;
      SCOPED_TRACE(std::string(c.name) + (withEvent ? ", raised" : ", unannounced"));
      DrainRig rig;
      int injections = 0;
      rig.pump.duringEvents = [&] {
        if (!rig.port.sent.empty()) return;
        ++injections;
        // A whole reply of every kind, then half an acknowledgement.
        rig.port.arrive(AnyReply());
        rig.port.arrive(Bytes{0x1B});
        if (withEvent) rig.link->Serial1RxChar();
      };
      c.start(rig);
      EXPECT_GT(injections, 0);
      rig.ExpectOnlyTheRecordWent(c);
    }
  }
}

// The first reply that follows the record is the one the exchange takes.
TEST(DeviceDrain, TheReplyAfterTheRecordCarriesTheExchangeOn) {
  const struct {
    const char* request;
    Bytes reply;
    Bytes next;
  } cases[] = {
      {"program", kAck, Bytes(64, 0x00)},
      {"read-back", Bytes(64, 0x31), kAck},
      {"info", Bytes(64, 0x32), kAck},
      {"zone write", kAck, Bytes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    const RequestCase& request =
        *std::find_if(Requests().begin(), Requests().end(),
                      [&](const RequestCase& r) { return std::string(r.name) == c.request; });
    DrainRig rig;
    rig.state.DeviceImage.fill(0x00);
    rig.pump.duringEvents = [&] {
      if (rig.port.sent.empty()) rig.Deliver(kAck);
    };
    request.start(rig);
    rig.pump.duringEvents = nullptr;
    rig.Deliver(c.reply);
    ASSERT_EQ(rig.port.sent.size(), 2u);
    EXPECT_EQ(rig.port.sent[1], c.next);
    if (request.state != psZoneWriteAck) {
      EXPECT_EQ(rig.state.blockCounter, 1);
    }
  }
}

// The port is emptied through the seam, so that what the operating system
// still holds from before the port was opened goes too.
TEST(DeviceDrain, EveryRequestEmptiesThePortThroughTheSeam) {
  for (const RequestCase& c : Requests()) {
    SCOPED_TRACE(c.name);
    DrainRig rig;
    rig.port.setActive(true);
    rig.port.arrive(Bytes(5, 0x06));
    c.start(rig);
    EXPECT_EQ(rig.port.discarded, 5u);
  }
}

// No request can be let in while another drains: the menu command is refused
// and the draining request goes on.
TEST(DeviceDrain, NoRequestIsLetInDuringADrain) {
  for (const RequestCase& c : Requests()) {
    if (!c.drains) continue;
    SCOPED_TRACE(c.name);
    DrainRig rig;
    bool clicked = false;
    rig.pump.duringEvents = [&] {
      if (clicked) return;
      clicked = true;
      EXPECT_TRUE(rig.link->ExchangeInProgress());
      rig.link->QVXUhrsetzen1Click();
      rig.link->Button2Click();
    };
    c.start(rig);
    ASSERT_TRUE(clicked);
    rig.ExpectOnlyTheRecordWent(c);
  }
}

}  // namespace
}  // namespace devtest
