/*
 * Holds every request the link can start to what it must have set up by the moment its single
 * record goes out. A table gives, per request, the protocol state and reply threshold seen at send
 * time, whether the block counter is reset and timer1 started, and what happens to the progress
 * window. One test walks the table on a fresh StartRig each time. A second test checks whether the
 * progress window and programming's blanked cells are already up while the pre-request drain pumps
 * events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "device/protocol_states.h"
#include "device_fakes.h"

// All requests share one start: what each sets before its record goes out is
// what its replies are judged by, so every request is held to its own row.
namespace devtest {
namespace {

// Sentinels put in place by StartRig. A request that leaves the counter, threshold or caption
// alone still shows these values afterwards.
constexpr int kUntouchedCounter = 99;
constexpr int kUntouchedThreshold = 77;
const char* const kEarlierCaption = "earlier";

// state and threshold are read inside onSent, when the record is sent, not after the start
// returns.
struct StartRow {
  const char* name;
  std::function<void(LinkRig&)> start;
  Bytes record;
  int state;
  int threshold;
  bool resetsCounter;
  bool startsTimer;
  int progressMax;                   // 0: the progress window stays as it was
  std::optional<MessageId> caption;  // none: the window keeps its caption
};

// Only the fuses row expects state 0 and no timer. Only the program, read-back, character set,
// firmware and picture scan rows show the progress window, and picture scan keeps the earlier
// caption.
const StartRow kRows[] = {
    {"program", [](LinkRig& r) { r.link->tt1Click(); }, Record("QVX2000PROMxxx"), 1, 1, true, true, 268,
     msgProgramCaption},
    {"info", [](LinkRig& r) { r.link->JIXInfo1Click(); }, Record("EEPROMREADxxxx"), 2, 63, true, true, 0, {}},
    {"read-back", [](LinkRig& r) { r.link->Einlesen1Click(); }, Record("PROMREADqvxxxx"), 3, 63, true, true, 268,
     msgReadCaption},
    {"clock", [](LinkRig& r) { r.link->QVXUhrsetzen1Click(); }, Record("TIMEQVXxxxxxxx"), 4, 1, false, true, 0, {}},
    {"video", [](LinkRig& r) { r.link->SendVideoSettings(); }, Record("QVXFLASHVIDEOx"), 7, 1, false, true, 0, {}},
    {"character set", [](LinkRig& r) { r.link->SendCharset(r.state.CharsetBuffer); }, Record("QVXFLASHFONTxx"), 8,
     1, true, true, 56, msgCharsetCaption},
    {"firmware", [](LinkRig& r) { r.link->SendFirmware(r.state.FirmwareBuffer); }, Record("QVXFLASHFIRMxx"), 9, 1,
     true, true, 512, msgFirmwareCaption},
    {"fuses", [](LinkRig& r) { r.link->SetAVRFuses1Click(); }, Record("FUSESETQVXxxxx"), 0, 1, false, false, 0, {}},
    {"zone write", [](LinkRig& r) { r.link->StartZoneWrite(); }, Record("QVXSCRWRITExxx"), 10, 1, true, true, 0, {}},
    {"zone read", [](LinkRig& r) { r.link->StartZoneRead(); }, Record("QVXSCRREADxxxx"), 11, 209, true, true, 0, {}},
    {"picture scan", [](LinkRig& r) { r.link->StartPictureScan(); }, Record("QVXSCANSTARTxx"), 12, 1, true, true,
     280, {}},
};

struct StartRig : LinkRig {
  StartRig() {
    state.CursorState.imageLoaded = 1;
    state.blockCounter = kUntouchedCounter;
    state.ReplyThreshold = kUntouchedThreshold;
    progress.caption = kEarlierCaption;
  }
};

TEST(RequestStart, EachRequestSetsItsOwnRowBeforeItsRecordGoesOut) {
  for (const StartRow& row : kRows) {
    SCOPED_TRACE(row.name);
    StartRig rig;
    // The click time is taken before the start, so the deadline check proves the timer was set
    // before the drain's wait.
    const int64_t clicked = rig.time.now;
    std::optional<int> stateWhenSent, thresholdWhenSent;
    // Only the last send's values are kept; the ASSERT below makes sure there was exactly one.
    rig.port.onSent = [&](const Bytes&) {
      stateWhenSent = rig.state.ProtocolState;
      thresholdWhenSent = rig.state.ReplyThreshold;
    };
    row.start(rig);

    ASSERT_EQ(rig.port.sent, std::vector<Bytes>{row.record});
    EXPECT_EQ(stateWhenSent, row.state);
    EXPECT_EQ(thresholdWhenSent, row.threshold);
    EXPECT_EQ(rig.state.blockCounter, row.resetsCounter ? 0 : kUntouchedCounter);
    EXPECT_EQ(rig.timer1.active, row.startsTimer);
    // The timer starts before the drain, so the drain counts towards the 2000 ms.
    if (row.startsTimer) {
      EXPECT_EQ(rig.timer1.deadline, clicked + 2000);
    }
    if (row.progressMax == 0) {
      // A request that never shows the window must not call show at all.
      EXPECT_EQ(rig.progress.shows, 0);
    } else {
      EXPECT_EQ(rig.progress.shows, 1);
      EXPECT_TRUE(rig.progress.visible);
      EXPECT_EQ(rig.progress.max, row.progressMax);
      EXPECT_EQ(rig.progress.position, 0);
    }
    // Rows without a caption must leave kEarlierCaption in place.
    EXPECT_EQ(rig.progress.caption, row.caption ? rig.Msg(*row.caption) : std::string(kEarlierCaption));
    EXPECT_TRUE(rig.messages.empty());
  }
}

// Programming's steps show its window and its blanked cells before the drain,
// whose wait then takes their first paint; the transfers that follow the
// request start show the window after it.
TEST(RequestStart, ProgrammingShowsItsWindowBeforeTheDrainTheOtherTransfersAfterIt) {
  struct Case {
    const char* name;
    std::function<void(LinkRig&)> start;
    bool shownDuringDrain;
  };
  const Case cases[] = {
      {"program", [](LinkRig& r) { r.link->tt1Click(); }, true},
      {"read-back", [](LinkRig& r) { r.link->Einlesen1Click(); }, false},
      {"character set", [](LinkRig& r) { r.link->SendCharset(r.state.CharsetBuffer); }, false},
      {"firmware", [](LinkRig& r) { r.link->SendFirmware(r.state.FirmwareBuffer); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRig rig;
    rig.state.CursorState.imageLoaded = 1;
    int refreshes = 0;
    // Counts buffer rebuilds and checks that the first cell is blanked to " " when a rebuild
    // happens.
    rig.hooks.programBuffersBuilt = [&] {
      ++refreshes;
      EXPECT_EQ(rig.state.cellPanels[0].caption, " ");
    };
    // Rebuild runs after the hook is set.
    rig.Rebuild();
    std::optional<bool> shownInDrain;
    std::optional<int> refreshedInDrain;
    // Only the first event pump is recorded, which is the one inside the drain.
    rig.pump.duringEvents = [&] {
      if (!shownInDrain) shownInDrain = rig.progress.visible;
      if (!refreshedInDrain) refreshedInDrain = refreshes;
    };
    c.start(rig);
    ASSERT_TRUE(shownInDrain.has_value());
    EXPECT_EQ(*shownInDrain, c.shownDuringDrain);
    // Only programming has rebuilt its buffers by the drain; the transfers have not.
    EXPECT_EQ(*refreshedInDrain, c.shownDuringDrain ? 1 : 0);
    EXPECT_TRUE(rig.progress.visible);
    ASSERT_EQ(rig.port.sent.size(), 1u);
    // Each case ends with exactly one 15-byte record sent.
    EXPECT_EQ(rig.port.sent[0].size(), 15u);
  }
}

}  // namespace
}  // namespace devtest
