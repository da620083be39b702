/*
 * Drives the video signal dialog Form10 inside the whole application, with a simulated unit behind
 * a pseudo-terminal. The fixture gives the range message and the reply time-out message known
 * texts. The tests then check the layout and start values, the modal opening from the menu, the
 * spin buttons' steps, limits and auto-repeat, the rejection of bad values, and the bytes of the
 * video block the unit receives. PumpUntil and PumpFor only run the event loop, while serve() also
 * carries bytes to and from the unit.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "app_with_unit.h"
#include "core/unit.h"
#include "device/device_link.h"
#include "device/protocol_states.h"
#include "forms/forms.h"
#include "forms/video.h"
#include "platform/application_object.h"
#include "platform/spin_button.h"

// The video signal dialog in its window: controls, opener, spin buttons, and
// its exchange through TSerial over a pseudo-terminal with the simulated unit.
namespace {

// Processes events in slices of at most 5 ms until the condition holds, and returns false once
// timeoutMs has passed without it.
template <typename Condition>
bool PumpUntil(Condition done, int timeoutMs = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Runs the event loop for a fixed time without bridging the port, so the unit hears nothing sent
// meanwhile.
void PumpFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Records the application's general error report for one test.
class ErrorReports {
 public:
  // Swaps in a recorder for showException and keeps the previous handler, which the destructor
  // puts back so later tests report as before.
  ErrorReports() : app_(qobject_cast<TApplication*>(qApp)), previous_(app_->showException) {
    app_->showException = [this](const std::string& message) { shown.push_back(message); };
  }
  ~ErrorReports() { app_->showException = previous_; }
  std::vector<std::string> shown;

 private:
  TApplication* app_;
  std::function<void(const std::string&)> previous_;
};

class VideoDialog : public AppWithUnit {
 protected:
  void SetUp() override {
    AppWithUnit::SetUp();
    // Distinct texts let the tests tell the range message apart from the time-out message.
    app->state.UnitMessage.video = "Werte pruefen";
    app->state.MessageTable[msgReplyTimeout] = "keine Antwort";
  }

  TForm10& form() { return *app->forms.Form10; }
  std::array<QLineEdit*, 4> edits() { return {form().Edit1, form().Edit2, form().Edit3, form().Edit4}; }

  // True once the unit has received a block write for the video area, whatever its content.
  bool VideoBlockArrived() {
    for (const auto& item : unit.received())
      if (item.kind == unitsim::Received::Kind::Block && item.area == unitsim::Area::Video) return true;
    return false;
  }
};

TEST_F(VideoDialog, ControlsCarryTheirNamesCaptionsLimitsAndStartValues) {
  TForm10& f = form();
  EXPECT_EQ(f.windowTitle(), "Videosignal");
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMinMaxButtonsHint);

  const std::pair<QLabel*, const char*> labels[] = {
      {f.Label1, "Helligkeit"}, {f.Label2, "Kontrast"}, {f.Label3, "Chroma"}, {f.Label4, "Luma"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(labels[i].first->objectName(), QString("Label%1").arg(i + 1));
    EXPECT_EQ(labels[i].first->text(), labels[i].second);
  }
  const char* starts[] = {"128", "128", "750", "1630"};
  const int limits[] = {3, 3, 4, 4};
  const TCSpinButton* spins[] = {f.CSpinButton1, f.CSpinButton2, f.CSpinButton3, f.CSpinButton4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(edits()[i]->objectName(), QString("Edit%1").arg(i + 1));
    EXPECT_EQ(edits()[i]->text(), starts[i]);
    EXPECT_EQ(edits()[i]->maxLength(), limits[i]);
    EXPECT_EQ(spins[i]->objectName(), QString("CSpinButton%1").arg(i + 1));
    // The spin button sits right beside its edit.
    EXPECT_EQ(spins[i]->geometry().left(), edits()[i]->geometry().right() + 1);
    EXPECT_EQ(spins[i]->geometry().top(), edits()[i]->geometry().top());
  }
  const std::tuple<QCheckBox*, const char*, bool> boxes[] = {
      {f.CheckBox1, "Videosignal aus", false},   {f.CheckBox2, "Testbild aktiv", false},
      {f.CheckBox3, "Farbe an", true},           {f.CheckBox4, "Farbe automatisch", true},
      {f.CheckBox5, "PLL - Automatik", false}};
  for (int i = 0; i < 5; ++i) {
    const auto& [box, caption, ticked] = boxes[i];
    EXPECT_EQ(box->objectName(), QString("CheckBox%1").arg(i + 1));
    EXPECT_EQ(box->text(), caption);
    EXPECT_EQ(box->isChecked(), ticked);
  }
  const std::pair<QToolButton*, const char*> buttons[] = {
      {f.SpeedButton1, "abbrechen"}, {f.SpeedButton2, "------>"}, {f.SpeedButton3, "R"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(buttons[i].first->objectName(), QString("SpeedButton%1").arg(i + 1));
    EXPECT_EQ(buttons[i].first->text(), buttons[i].second);
  }
  // Every control lies inside the window and none covers another.
  const auto children = f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // Each ordered pair is tested, so an overlap is reported from both sides.
  for (const QWidget* a : children) {
    EXPECT_TRUE(f.rect().contains(a->geometry())) << a->objectName().toStdString();
    for (const QWidget* b : children) {
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " / " << b->objectName().toStdString();
    }
  }
}

TEST_F(VideoDialog, TheMenuShowsItModallyAsItWasLeft) {
  int shown = 0;
  // The dialog opens modally, so trigger() returns only once it closes. The zero-delay timer fires
  // inside that modal loop to inspect the dialog, change it and press abbrechen.
  auto inspectAndCancel = [&](const char* expectedBrightness, const char* typed) {
    QTimer::singleShot(0, [&, expectedBrightness, typed] {
      ++shown;
      EXPECT_TRUE(form().isVisible());
      EXPECT_TRUE(form().isModal());
      EXPECT_EQ(form().Edit1->text(), expectedBrightness);
      form().Edit1->setText(typed);
      form().CheckBox5->setChecked(true);
      QTest::mouseClick(form().SpeedButton1, Qt::LeftButton);
    });
  };
  inspectAndCancel("128", "77");
  form1().Videosignal1->trigger();
  EXPECT_FALSE(form().isVisible());
  // The second opening must show 77, the text the cancelled first one left behind, so cancelling
  // does not restore the earlier values.
  inspectAndCancel("77", "78");
  form1().Videosignal1->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(form().Edit1->text(), "78");
  EXPECT_TRUE(form().CheckBox5->isChecked());
  EXPECT_TRUE(messages.empty());
  // The port was never opened, because cancelling sends nothing.
  EXPECT_FALSE(app->Serial1.isActive());  // nothing was sent
}

TEST_F(VideoDialog, AClickOnEachHalfStepsItsEdit) {
  form().show();
  struct Case {
    TCSpinButton* spin;
    bool up;
    QLineEdit* edit;
    const char* before;
    const char* after;
  };
  TForm10& f = form();
  // Edits 1 and 2 step by 5 within 0 to 255 and edit 3 by 20 up to 3750, clamped at the range
  // ends. For example, 3740 up gives 3750 and 10 down on edit 4 gives 0. A value already outside
  // the range, like 300, stays as it is.
  const Case cases[] = {
      {f.CSpinButton1, true, f.Edit1, "128", "133"},  {f.CSpinButton1, false, f.Edit1, "3", "0"},
      {f.CSpinButton1, true, f.Edit1, "255", "255"},  {f.CSpinButton2, false, f.Edit2, "0", "0"},
      {f.CSpinButton2, true, f.Edit2, "252", "255"},  {f.CSpinButton3, true, f.Edit3, "3740", "3750"},
      {f.CSpinButton3, false, f.Edit3, "750", "730"}, {f.CSpinButton4, true, f.Edit4, "4090", "4096"},
      {f.CSpinButton4, false, f.Edit4, "10", "0"},    {f.CSpinButton1, true, f.Edit1, "300", "300"},
  };
  for (const auto& c : cases) {
    c.edit->setText(c.before);
    QTest::mouseClick(c.up ? c.spin->UpButton : c.spin->DownButton, Qt::LeftButton);
    EXPECT_EQ(c.edit->text(), c.after) << c.spin->objectName().toStdString() << (c.up ? " up " : " down ")
                                       << c.before;
  }
  // Each spin button steps its own edit only.
  EXPECT_EQ(f.Edit1->text(), "300");
  EXPECT_EQ(f.Edit2->text(), "255");
}

TEST_F(VideoDialog, AHeldHalfRepeatsAfter400MsThenEvery100MsUntilReleased) {
  form().show();
  TCSpinButton& spin = *form().CSpinButton3;
  auto* repeat = spin.findChild<QTimer*>("RepeatTimer");
  ASSERT_NE(repeat, nullptr);
  form().Edit3->setText("700");
  QTest::mousePress(spin.UpButton, Qt::LeftButton);
  EXPECT_EQ(form().Edit3->text(), "720");  // the press itself clicks
  EXPECT_TRUE(repeat->isActive());
  EXPECT_EQ(repeat->interval(), 400);
  // After 400 ms the first repeat raises 720 to 740; the interval then drops to 100 ms, and two
  // more repeats reach 780.
  ASSERT_TRUE(PumpUntil([&] { return form().Edit3->text() == "740"; }));
  EXPECT_EQ(repeat->interval(), 100);
  ASSERT_TRUE(PumpUntil([&] { return form().Edit3->text() == "780"; }));
  QTest::mouseRelease(spin.UpButton, Qt::LeftButton);
  EXPECT_FALSE(repeat->isActive());
  const QString released = form().Edit3->text();
  // Three repeat intervals pass with no further step once the button is released.
  PumpFor(300);
  EXPECT_EQ(form().Edit3->text(), released);  // no click on the release either

  // Held at the top, the value stays at the top.
  form().Edit3->setText("3700");
  QTest::mousePress(spin.UpButton, Qt::LeftButton);
  // From 3700 in steps of 20 the value reaches 3740 and then clamps at 3750, where holding on
  // changes nothing.
  ASSERT_TRUE(PumpUntil([&] { return form().Edit3->text() == "3750"; }));
  PumpFor(300);
  EXPECT_EQ(form().Edit3->text(), "3750");
  QTest::mouseRelease(spin.UpButton, Qt::LeftButton);
}

TEST_F(VideoDialog, ATextThatIsNoNumberIsReportedOnceEvenWhileHeld) {
  ErrorReports reports;
  form().show();
  TCSpinButton& spin = *form().CSpinButton1;
  form().Edit1->setText("1a");
  QTest::mousePress(spin.DownButton, Qt::LeftButton);
  // 700 ms allows several repeats, yet only one report may appear. The held button must also end
  // up released, with its repeat timer stopped.
  PumpFor(700);
  QTest::mouseRelease(spin.DownButton, Qt::LeftButton);
  EXPECT_EQ(reports.shown, std::vector<std::string>{"'1a' is not a valid integer value"});
  EXPECT_EQ(form().Edit1->text(), "1a");
  EXPECT_FALSE(spin.DownButton->isDown());
  EXPECT_FALSE(spin.findChild<QTimer*>("RepeatTimer")->isActive());

  // The program goes on: a number typed in steps again.
  form().Edit1->setText("20");
  QTest::mouseClick(spin.DownButton, Qt::LeftButton);
  // 20 down by 5 gives 15, and the report count stays at one.
  EXPECT_EQ(form().Edit1->text(), "15");
  EXPECT_EQ(reports.shown.size(), 1u);
}

TEST_F(VideoDialog, ValuesOutOfRangeShowTheMessageAndSendNothing) {
  // Each row breaks one rule: brightness above 255 or below 0, chroma above 3750, luma above 4096,
  // an empty contrast, or a brightness that is no number.
  const std::array<const char*, 4> rejected[] = {
      {"256", "0", "0", "0"}, {"-1", "0", "0", "0"}, {"0", "0", "3751", "0"},
      {"0", "0", "0", "4097"}, {"0", "", "0", "0"}, {"x", "0", "0", "0"}};
  for (const auto& texts : rejected) {
    for (int i = 0; i < 4; ++i) edits()[i]->setText(texts[i]);
    messages.clear();
    form().SpeedButton2->click();
    EXPECT_EQ(messages, std::vector<std::string>{"Werte pruefen"});
    EXPECT_FALSE(app->Serial1.isActive());
    // The protocol staying idle shows that no exchange was started.
    EXPECT_EQ(app->state.ProtocolState, psIdle);
  }
  // After all six attempts, nothing reaches the pseudo-terminal within 50 ms.
  EXPECT_TRUE(pty.read(1, 50).empty());
}

TEST_F(VideoDialog, SendsTheValuesCheckedAtTheClickOverThePort) {
  form().show();
  const char* values[] = {"255", "0", "750", "4096"};
  for (int i = 0; i < 4; ++i) edits()[i]->setText(values[i]);
  form().CheckBox1->setChecked(true);
  form().CheckBox4->setChecked(false);
  form().SpeedButton2->click();
  // What the user types before the unit answers does not go out unchecked.
  form().Edit4->setText("9999");
  form().CheckBox2->setChecked(true);
  // Serving bridges both directions, so the unit receives and answers until the video block has
  // arrived.
  ASSERT_TRUE(serve([&] { return VideoBlockArrived(); }));

  // Traced from the values at the click: 255 and 0 as single bytes, 750 as 0x02 0xEE and 4096 as
  // 0x10 0x00. The five check boxes follow in order as 1 0 1 0 0; CheckBox2 is 0 because it was
  // ticked only after the click.
  const uint8_t head[11] = {0xFF, 0x00, 0x02, 0xEE, 0x10, 0x00, 1, 0, 1, 0, 0};
  const auto& block = unit.memory().videoBlock;
  EXPECT_TRUE(std::equal(head, head + 11, block.begin()));
  // The rest of the block is zero.
  EXPECT_TRUE(std::all_of(block.begin() + 11, block.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(app->Serial1.isActive());
  EXPECT_EQ(app->state.ProtocolState, psIdle);
  EXPECT_TRUE(form().isVisible());
  EXPECT_TRUE(messages.empty());
  PumpFor(2200);  // past the reply time-out: the finished exchange keeps quiet
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(app->Serial1.isActive());
}

TEST_F(VideoDialog, ResetSendsTheDefaultsAndKeepsTheAutomaticPll) {
  for (int i = 0; i < 4; ++i) edits()[i]->setText("9");
  form().CheckBox1->setChecked(true);
  form().CheckBox3->setChecked(false);
  form().CheckBox5->setChecked(true);
  form().SpeedButton3->click();
  EXPECT_EQ(form().Edit1->text(), "128");
  EXPECT_EQ(form().Edit4->text(), "1630");
  EXPECT_FALSE(form().CheckBox1->isChecked());
  EXPECT_TRUE(form().CheckBox3->isChecked());
  EXPECT_TRUE(form().CheckBox5->isChecked());
  ASSERT_TRUE(serve([&] { return VideoBlockArrived(); }));
  // 128 and 128, 750 as 0x02 0xEE, 1630 as 0x06 0x5E, then the boxes reset to 0 0 1 1, with the
  // PLL box still at 1.
  const uint8_t head[11] = {128, 128, 0x02, 0xEE, 0x06, 0x5E, 0, 0, 1, 1, 1};
  EXPECT_TRUE(std::equal(head, head + 11, unit.memory().videoBlock.begin()));
}

TEST_F(VideoDialog, AWrongReplySendsNoBlockAndTheTimeOutFollows) {
  // The unit answers wrongly at the first step, so no block goes out and only the reply time-out
  // message follows.
  unit.faults().wrongReplyAtStep = 1;
  form().SpeedButton2->click();
  ASSERT_TRUE(serve([&] { return !messages.empty(); }, 4000));
  EXPECT_EQ(messages, std::vector<std::string>{"keine Antwort"});
  EXPECT_FALSE(VideoBlockArrived());
  // After the failed exchange the port is no longer active.
  EXPECT_FALSE(app->Serial1.isActive());
}

// The unit stays silent, so the first exchange is still waiting for its reply.
TEST_F(VideoDialog, NeitherButtonTakesOverAnExchangeInProgress) {
  unit.faults().silentAtStep = 1;
  form().SpeedButton2->click();
  // Once the unit holds the first message, the exchange waits for a reply that never comes.
  ASSERT_TRUE(serve([&] { return unit.received().size() == 1; }));
  ASSERT_TRUE(app->forms.Form1->link().ExchangeInProgress());

  form().Edit1->setText("7");
  form().CheckBox5->setChecked(true);
  form().SpeedButton2->click();
  form().SpeedButton3->click();
  EXPECT_EQ(form().Edit1->text(), "7");  // "R" changed nothing
  EXPECT_TRUE(form().CheckBox5->isChecked());
  // Pumping events and then one bridge pass deliver anything the two clicks sent; the unit must
  // still have only the first message.
  PumpFor(100);
  bridge();
  EXPECT_EQ(unit.received().size(), 1u);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
