#include <gtest/gtest.h>

#include "device/protocol_states.h"
#include "device_fakes.h"

// The reply time-out tells the user first and ends the exchange only once the
// message has been confirmed; while the message is up, no request may take
// the still open port over.
namespace devtest {
namespace {

struct WhileTheMessageIsUp {
  bool timerActive = true;
  bool hourglass = true;
  int nudges = 0;
  bool portActive = false;
  bool progressVisible = false;
  bool exchangeInProgress = false;
  size_t sentAfterClicks = 0;
};

TEST(ReplyTimeOut, EndsTheExchangeAfterTheMessageIsConfirmed) {
  LinkRig rig;
  WhileTheMessageIsUp seen;
  bool shown = false;
  rig.state.ui.showMessage = [&](const std::string& text) {
    rig.messages.push_back(text);
    if (shown) return;
    shown = true;
    seen = {rig.timer1.active,  rig.cursor.hourglass, rig.cursor.nudges, rig.port.active, rig.progress.visible,
            rig.link->ExchangeInProgress(), 0};
    // Menu commands chosen while the message box runs its own event loop.
    const size_t before = rig.port.sent.size();
    rig.link->JIXInfo1Click();
    rig.link->QVXUhrsetzen1Click();
    rig.link->Button2Click();
    seen.sentAfterClicks = rig.port.sent.size() - before;
  };

  rig.link->Einlesen1Click();
  rig.Deliver(Bytes(64, 0x41));  // block 0, acknowledged; then the unit falls silent
  ASSERT_EQ(rig.state.blockCounter, 1);
  rig.time.advance(2000);

  ASSERT_TRUE(shown);
  EXPECT_EQ(rig.messages, std::vector<std::string>{rig.Msg(msgReplyTimeout)});
  EXPECT_FALSE(seen.timerActive);
  EXPECT_FALSE(seen.hourglass);
  EXPECT_EQ(seen.nudges, 1);
  EXPECT_TRUE(seen.portActive);
  EXPECT_TRUE(seen.progressVisible);
  EXPECT_TRUE(seen.exchangeInProgress);
  EXPECT_EQ(seen.sentAfterClicks, 0u);

  EXPECT_FALSE(rig.port.active);
  EXPECT_FALSE(rig.progress.visible);
  EXPECT_EQ(rig.state.blockCounter, 0);
  EXPECT_EQ(rig.state.ProtocolState, psReadBlock);
  EXPECT_EQ(rig.state.ReplyThreshold, kAwaitBlock);
  EXPECT_FALSE(rig.link->ExchangeInProgress());
}

}  // namespace
}  // namespace devtest
