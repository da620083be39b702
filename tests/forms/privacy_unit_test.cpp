#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app_with_unit.h"
#include "core/unit.h"
#include "forms/forms.h"
#include "forms/privacy.h"
#include "model/setup_state.h"

// The privacy window's exchanges through TSerial over a pseudo-terminal,
// with the simulated unit at the far end: what the unit hears is the test.
namespace {

class PrivacyWithUnit : public AppWithUnit {
 protected:
  TForm14& form() { return *app->forms.Form14; }

  // Where in the unit's record of what it heard the first matching item stands.
  std::ptrdiff_t heardAt(const std::function<bool(const unitsim::Received&)>& match) {
    const auto& items = unit.received();
    return std::find_if(items.begin(), items.end(), match) - items.begin();
  }
  std::ptrdiff_t commandAt(const std::string& word) {
    return heardAt([&](const unitsim::Received& r) {
      return r.kind == unitsim::Received::Kind::Command && r.text == word;
    });
  }
  std::ptrdiff_t blockAt(unitsim::Area area) {
    return heardAt([&](const unitsim::Received& r) {
      return r.kind == unitsim::Received::Kind::Block && r.area == area;
    });
  }
};

// "24:00" is a natural end of the day: the unit gets it as typed, not the
// stop time the last read showed.
TEST_F(PrivacyWithUnit, AStopTimeOutsideTheDayReachesTheUnitAsTyped) {
  unit.memory().scrambler = {1, 6, 0, 0, 22, 15, 0, 0x3E};
  form().SpeedButton3->click();
  ASSERT_TRUE(serve([&] { return linkIdle() && form().MaskEdit4->displayText() == "22:15"; }));

  QLineEdit* stop = form().MaskEdit4;
  stop->setFocus();
  stop->selectAll();
  QTest::keyClicks(stop, "2400");
  form().SpeedButton4->click();
  ASSERT_TRUE(serve([&] { return linkIdle() && blockAt(unitsim::Area::Scrambler) < std::ssize(unit.received()); }));

  const unitsim::Received& block = unit.received()[blockAt(unitsim::Area::Scrambler)];
  EXPECT_EQ(block.bytes, (unitsim::Bytes{1, 6, 0, 0, 24, 0, 0, 0x3E}));
  EXPECT_EQ(unit.memory().scrambler[4], 24);
  EXPECT_EQ(unit.memory().scrambler[5], 0);
  EXPECT_EQ(stop->displayText(), "24:00");
  EXPECT_TRUE(messages.empty());
}

// An exchange started in the 200 ms after a scan holds the link; the read
// that follows the scan waits until it is over and then fetches zones and
// scrambler settings.
TEST_F(PrivacyWithUnit, TheReadAfterAScanWaitsForTheExchangeThatHoldsTheLink) {
  unit.faults().delayMs = 500;  // the clock exchange outlasts the 200 ms
  unit.memory().zones[0] = 0x80;
  unit.memory().scrambler = {1, 8, 30, 0, 17, 5, 0, 0x3E};
  form().scanFinished();
  form1().QVXUhrsetzen1Click();

  ASSERT_TRUE(serve([&] { return linkIdle() && form().MaskEdit3->displayText() == "08:30"; }, 10000))
      << "the zones and scrambler settings were never read";
  EXPECT_EQ(unit.commands(), (std::vector<std::string>{"TIMEQVXxxxxxxx", "QVXSCRREADxxxx", "QVXTIMERREADxx"}));
  EXPECT_LT(blockAt(unitsim::Area::Clock), commandAt("QVXSCRREADxxxx"));
  EXPECT_EQ(app->state.privacy.ZoneBits[0], 0x80);
  EXPECT_EQ(form().MaskEdit4->displayText(), "17:05");
  EXPECT_FALSE(form().Timer1->isActive());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
