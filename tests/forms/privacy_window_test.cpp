/*
 * Tests the privacy-zone window (TForm14) after start(): its layout, painting masked cells with
 * the mouse over the scan picture, showing that picture, turning the scrambler controls into an
 * 8-byte block and back, and the timer-driven read after a scan. Mouse events go synchronously to
 * PaintBox1; results are read back from the shared PrivacyData in app->state or from a grab of the
 * painted view. The tests that need a serial line open a pseudo-terminal and name it in
 * QVX_SERIAL_PORT before start(), so what the window sends reaches the test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app_fixture.h"
#include "core/device_fakes.h"
#include "forms/forms.h"
#include "forms/privacy.h"
#include "forms/progress.h"
#include "forms/zone_view.h"
#include "model/setup_state.h"
#include "platform/message_box.h"
#include "pty.h"
#include "scoped_env.h"

namespace {

// The colour of a masked cell's frame in the view; it is compared exactly against grabbed pixels.
const QRgb kFrame = qRgb(192, 220, 192);

class PrivacyWindow : public AppFixture {
 protected:
  TForm14& form() { return *app->forms.Form14; }
  PrivacyData& data() { return app->state.privacy; }
  // Grabbing as RGB32 lets pixel() be compared directly with qRgb values, whatever format the
  // widget renders in.
  QImage view() { return form().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Position and global position are both filled in, and sendEvent delivers at once, so the form's
  // handler has run when this returns; held is the set of buttons still down after the event.
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* box = form().PaintBox1;
    QMouseEvent event(type, QPointF(at), QPointF(box->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &event);
  }
  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, at, button, button); }
  // A move carries no button of its own, only the held set, as Qt's move events do.
  void drag(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseMove, at, Qt::NoButton, button); }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }

  // Counts only cells equal to 1 over the whole grid.
  int maskedCount() {
    int n = 0;
    for (const auto& row : data().ZoneGrid)
      for (uint8_t cell : row) n += cell == 1;
    return n;
  }
};

TEST_F(PrivacyWindow, LayoutNamesAndDefaults) {
  start();
  EXPECT_EQ(form().size(), QSize(867, 688));
  EXPECT_TRUE(form().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form().windowTitle(), "Privacy Zone");
  for (const char* name : {"Panel1", "PaintBox1", "SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                           "SpeedButton6", "GroupBox2", "RadioButton1", "RadioButton2", "RadioButton3", "Panel2",
                           "Label10", "Label11", "MaskEdit3", "MaskEdit4", "CheckBox6", "CheckBox12", "Timer1"})
    EXPECT_NE(form().findChild<QObject*>(name), nullptr) << name;
  EXPECT_EQ(form().PaintBox1->size(), QSize(704, 560));
  // The view starts 16 pixels in from the form's top-left corner; every pixel test below uses view
  // coordinates.
  EXPECT_EQ(form().PaintBox1->mapTo(&form(), QPoint(0, 0)), QPoint(16, 16));
  EXPECT_TRUE(form().RadioButton1->isChecked());
  EXPECT_EQ(form().MaskEdit3->displayText(), "00:00");
  EXPECT_FALSE(form().SpeedButton1->isChecked());
  EXPECT_EQ(form().Timer1->interval(), 200);
  EXPECT_FALSE(form().Timer1->isActive());
  EXPECT_EQ(data().ChromaPlane[0][0], 128);
  EXPECT_EQ(data().ChromaPlane[139][351], 128);
}

// Qt draws a group's frame line under its title, lower than the form was
// laid out for: the scrambler controls stay inside the frame, in their places
// to each other, and the group inside the window.
TEST_F(PrivacyWindow, ScramblerControlsLieInsideTheirFrame) {
  start();
  QGroupBox& group = *form().GroupBox2;
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect inside = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &group);
  for (const QWidget* child : group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(inside.contains(child->geometry())) << child->objectName().toStdString() << " crosses the frame";
  EXPECT_TRUE(form().rect().contains(group.geometry()));
  EXPECT_EQ(group.pos(), QPoint(8, 600));
  EXPECT_EQ(group.width(), 721);

  // How far the style pushed Panel2 below its laid-out y of 7. Every control is expected at its
  // laid-out rectangle moved down by this same amount, so their places relative to each other are
  // kept.
  const int drop = form().Panel2->y() - 7;
  const std::pair<const char*, QRect> placed[] = {
      {"RadioButton1", {16, 18, 81, 17}}, {"RadioButton2", {16, 35, 81, 17}}, {"RadioButton3", {16, 52, 81, 17}},
      {"Panel2", {112, 7, 2, 63}},        {"MaskEdit3", {168, 31, 38, 21}},   {"MaskEdit4", {256, 31, 38, 21}},
      {"CheckBox6", {328, 32, 49, 17}},   {"CheckBox12", {664, 32, 49, 17}},
  };
  for (const auto& [name, where] : placed)
    EXPECT_EQ(group.findChild<QWidget*>(name)->geometry(), where.translated(0, drop)) << name;
  // The group grows by the same drop, from a laid-out height of 73.
  EXPECT_EQ(group.height(), 73 + drop);
}

TEST_F(PrivacyWindow, TheMenuItemShowsItModal) {
  start();
  bool modal = false;
  // P1Click runs the window modally and returns only when it closes, so this zero timer fires
  // inside that loop: it checks the window while shown, then close() ends the loop.
  QTimer::singleShot(0, [&] {
    modal = form().isVisible() && form().isModal();
    form().close();
  });
  form1().P1Click();
  EXPECT_TRUE(modal);
  EXPECT_FALSE(form().isVisible());
}

TEST_F(PrivacyWindow, AnyButtonPaintsAndADragResumesAfterLeavingTheView) {
  start();
  press({20, 20}, Qt::RightButton);
  // The right button paints as well as the left; zonePainting stays 1 until the release.
  EXPECT_EQ(data().zonePainting, 1);
  drag({-5, 20}, Qt::RightButton);  // outside: not cell (1, 0) by truncation
  drag({20, 700}, Qt::RightButton);
  drag({40, 20}, Qt::RightButton);  // back in, button still held
  release({40, 20}, Qt::RightButton);
  EXPECT_EQ(data().zonePainting, 0);
  // After the release a move paints nothing. A cell is 16 pixels, so (20, 20) is row 1, column 1
  // and (40, 20) is row 1, column 2; the positions outside the view in between painted nothing.
  drag({60, 20}, Qt::NoButton);
  EXPECT_EQ(data().ZoneGrid[1][1], 1);
  EXPECT_EQ(data().ZoneGrid[1][2], 1);
  EXPECT_EQ(maskedCount(), 2);

  // 703 / 16 = 43 and 559 / 16 = 34, so the view's last pixel is in the last cell of a 35-row,
  // 44-column grid, indexed [row][column].
  press({703, 559}, Qt::MiddleButton);
  release({703, 559}, Qt::MiddleButton);
  EXPECT_EQ(data().ZoneGrid[34][43], 1);
  EXPECT_EQ(maskedCount(), 3);
}

TEST_F(PrivacyWindow, FramesOverABlackPictureAndClearingWipesThem) {
  start();
  press({20, 20});
  release({20, 20});
  QImage shown = view();
  // Cell (1, 1): a 15 x 15 frame from (16, 16) to (30, 30), then the picture.
  for (QPoint p : {QPoint(16, 16), QPoint(30, 16), QPoint(16, 30), QPoint(30, 30), QPoint(23, 16)})
    EXPECT_EQ(shown.pixel(p), kFrame) << p.x() << "," << p.y();
  // Just outside the frame, and inside it, the picture shows black, since no picture has been
  // loaded.
  for (QPoint p : {QPoint(23, 23), QPoint(31, 16), QPoint(16, 31), QPoint(15, 16)})
    EXPECT_EQ(shown.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();

  // In clearing mode a press at (17, 17) dragged along row 1 to x 100 unmasks cell (1, 1), leaving
  // no masked cell.
  form().SpeedButton1->click();  // "löschen" down
  press({17, 17});
  drag({100, 17});
  release({100, 17});
  EXPECT_EQ(maskedCount(), 0);
  EXPECT_EQ(view().pixel(16, 16), qRgb(0, 0, 0));
  form().SpeedButton1->click();
  EXPECT_FALSE(form().SpeedButton1->isChecked());
}

TEST_F(PrivacyWindow, ClearAllLeavesTheCarriedColumns) {
  start();
  // All 210 bytes (35 rows of 6) set to 0xFF mask every cell, so column 43's frame shows at x 688
  // in row 0.
  form().storeZoneBits(std::array<uint8_t, 210>{[] {
    std::array<uint8_t, 210> all;
    all.fill(0xFF);
    return all;
  }()});
  EXPECT_EQ(view().pixel(16 * 43, 0), kFrame);
  form().SpeedButton6->click();
  EXPECT_NE(view().pixel(16 * 43, 0), kFrame);
  // After Clear all, packing gives byte 4 of each row zero but leaves byte 5 at 0x0F, the bits the
  // clear does not touch.
  form().PackZoneBits();
  for (int r = 0; r < 35; ++r) {
    EXPECT_EQ(data().ZoneBits[6 * r + 4], 0) << r;
    EXPECT_EQ(data().ZoneBits[6 * r + 5], 0x0F) << r;
  }
}

// Picture pixel (x, y) covers view pixels 2x..2x+1, 2y..2y+1.
TEST_F(PrivacyWindow, ThePictureShowsDoubledInGreyOnlyAfterItsLastLine) {
  start();
  // Even picture rows hold 16 and odd rows 235, so view rows 0-1 and 4-5 come from the 16s and
  // rows 2-3 and 6-7 from the 235s.
  for (int y = 0; y < 280; ++y) data().ScanPicture[y].fill(y % 2 ? 235 : 16);
  // Picture pixel (100, 51) covers view pixels 200-201, 102-103. Since 16 shows black and 235
  // white, the 128 here shows as grey 130.
  data().ScanPicture[51][100] = 128;
  EXPECT_EQ(view().pixel(0, 2), qRgb(0, 0, 0));  // nothing shown before the picture is complete

  form().ShowScanPicture();
  const QImage shown = view();
  // Image1 is the 352 x 280 picture, half the view's size in each direction.
  EXPECT_EQ(form().Image1().size(), QSize(352, 280));
  for (int y : {0, 1, 4, 5}) EXPECT_EQ(shown.pixel(7, y), qRgb(0, 0, 0)) << y;
  for (int y : {2, 3, 6, 7}) EXPECT_EQ(shown.pixel(7, y), qRgb(255, 255, 255)) << y;
  for (QPoint p : {QPoint(200, 102), QPoint(201, 102), QPoint(200, 103), QPoint(201, 103)})
    EXPECT_EQ(shown.pixel(p), qRgb(130, 130, 130)) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(199, 102), QPoint(202, 102)}) EXPECT_EQ(shown.pixel(p), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(200, 101), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(200, 104), qRgb(0, 0, 0));
}

// Storing 100 of the 280 lines fills ScanPicture, yet neither the view nor Image1 changes and no
// read timer starts. Only scanFinished after the last line shows the picture and starts Timer1.
TEST_F(PrivacyWindow, AScanCutShortShowsNoNewPictureAndStartsNoRead) {
  start();
  std::array<uint8_t, 352> white;
  white.fill(255);
  for (int line = 0; line < 100; ++line) form().storeScanLine(line, white);
  EXPECT_EQ(data().ScanPicture[99][0], 255);
  EXPECT_EQ(view().pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(form().Image1().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_FALSE(form().Timer1->isActive());

  for (int line = 100; line < 280; ++line) form().storeScanLine(line, white);
  form().scanFinished();
  EXPECT_EQ(view().pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_TRUE(form().Timer1->isActive());
}

// QTimer::start() would restart the 200 ms; a second end of a scan leaves
// the running timer be.
TEST_F(PrivacyWindow, TheFollowUpTimerIsSwitchedOnNotRestarted) {
  start();
  form().scanFinished();
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  form().scanFinished();
  EXPECT_TRUE(form().Timer1->isActive());
  // At most 150 ms left means the second call did not restart the timer at 200; the 10 ms slack
  // covers timer granularity.
  EXPECT_LE(form().Timer1->remainingTime(), 200 - 50);
  // Stopped so no read fires after the test.
  form().Timer1->stop();
}

TEST_F(PrivacyWindow, ScramblerControlsMakeTheBlock) {
  start();
  // Bytes 3 and 6 are set by no control; they must come out of the collect unchanged.
  data().ScramblerBlock = {0, 0, 0, 0x12, 0, 0, 0x34, 0};
  form().RadioButton3->click();
  form().MaskEdit3->setText(" 8:30");
  form().MaskEdit4->setText("17:05");
  for (const char* day : {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10"})
    form().findChild<QCheckBox*>(day)->setChecked(true);
  EXPECT_EQ(form().MaskEdit3->displayText(), " 8:30");
  form().CollectScramblerSettings();
  // RadioButton3 gives byte 0 as 1, " 8:30" gives 8 and 0x1E (30), 17:05 gives 0x11 and 0x05, and
  // CheckBox6 to CheckBox10 give byte 7 as 0x3E.
  EXPECT_EQ(data().ScramblerBlock, (ScramblerBlockBuffer{0x01, 0x08, 0x1E, 0x12, 0x11, 0x05, 0x34, 0x3E}));
}

// The edit keeps any two digits typed, finished with Return or not (the
// buttons take no focus), and that is what goes into the block.
TEST_F(PrivacyWindow, ATypedTimeOutsideTheDayIsKeptAndTaken) {
  start();
  data().ScramblerBlock = {2, 22, 15, 0, 23, 0, 0, 0};
  QLineEdit* edit = form().MaskEdit3;
  edit->setFocus();
  edit->selectAll();
  // The mask takes "2575" as 25:75 and nothing clamps it to a time of day.
  QTest::keyClicks(edit, "2575");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(edit->displayText(), "25:75");
  form().CollectScramblerSettings();
  EXPECT_EQ(data().ScramblerBlock[1], 25);
  EXPECT_EQ(data().ScramblerBlock[2], 75);

  // This time no Return is pressed; the collect still takes the new text.
  edit->selectAll();
  QTest::keyClicks(edit, "2400");
  form().CollectScramblerSettings();
  EXPECT_EQ(edit->displayText(), "24:00");
  EXPECT_EQ(data().ScramblerBlock[1], 24);
  EXPECT_EQ(data().ScramblerBlock[2], 0);
}

TEST_F(PrivacyWindow, AReadShowsTheBlockAndAnUnknownModeLeavesTheButtons) {
  start();
  form().RadioButton2->click();
  // Mode byte 7 is not one the radio buttons know, so RadioButton2 stays checked. Byte 7 0x01
  // checks CheckBox12 only, and 4, 5 and 6, 7 show as zero-padded times.
  form().storeScramblerBlock(std::array<uint8_t, 8>{7, 4, 5, 0, 6, 7, 0, 0x01});
  EXPECT_TRUE(form().RadioButton2->isChecked());
  EXPECT_EQ(form().MaskEdit3->displayText(), "04:05");
  EXPECT_EQ(form().MaskEdit4->displayText(), "06:07");
  EXPECT_TRUE(form().findChild<QCheckBox*>("CheckBox12")->isChecked());
  EXPECT_FALSE(form().findChild<QCheckBox*>("CheckBox6")->isChecked());

  // Mode 1 selects RadioButton3, the same button that gives byte 0 as 1 when collecting.
  form().storeScramblerBlock(std::array<uint8_t, 8>{1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(form().RadioButton3->isChecked());
}

TEST_F(PrivacyWindow, ReceivedValuesAboveNinetyNineGoBackUnlessEdited) {
  start();
  // Start 150:200 and stop 25:61 are not valid times; the start shows as 99:99.
  const ScramblerBlockBuffer received{2, 150, 200, 0x12, 25, 61, 0x34, 0x02};
  form().storeScramblerBlock(received);
  EXPECT_EQ(form().MaskEdit3->displayText(), "99:99");
  // Collecting with the controls unedited writes back every received byte, including 150 and 200.
  form().CollectScramblerSettings();
  EXPECT_EQ(data().ScramblerBlock, received);

  // Editing only the stop time changes only bytes 4 and 5, to 18 and 0; the start keeps its
  // received 150 and 200.
  form().MaskEdit4->setText("18:00");
  form().CollectScramblerSettings();
  EXPECT_EQ(data().ScramblerBlock, (ScramblerBlockBuffer{2, 150, 200, 0x12, 18, 0, 0x34, 0x02}));
}

using devtest::Record;

// True when part occurs as one contiguous run in bytes; an empty part matches any non-empty bytes.
bool Contains(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

// Runs events for ms milliseconds, blocking at most 5 ms each pass.
void PumpFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The read after a scan is started 200 ms later by the window's timer; an
// exchange begun in between keeps the line, and the read goes out once that
// exchange is over, here by its time-out (the unit never answers).
TEST_F(PrivacyWindow, TheReadAfterAScanWaitsItsTurn) {
  Pty unit;
  ASSERT_TRUE(unit.ok());
  ScopedEnv port("QVX_SERIAL_PORT", unit.path().c_str());
  start();
  // Gives the reply time-out message a known text; start-up messages are cleared so only this
  // test's count.
  app->state.MessageTable[msgReplyTimeout] = "keine Antwort";
  messages.clear();

  form().scanFinished();
  form1().QVXUhrsetzen1Click();
  // Past the timer's 200 ms, but the clock exchange still holds the line: only the clock command
  // has gone out and Timer1 is still waiting.
  PumpFor(400);
  // Gathers up to 1000 bytes, ending once nothing arrives for 200 ms.
  auto sent = unit.read(1000, 200);
  EXPECT_TRUE(Contains(sent, Record("TIMEQVXxxxxxxx")));
  EXPECT_FALSE(Contains(sent, Record("QVXSCRREADxxxx")));
  EXPECT_TRUE(form().Timer1->isActive());

  // 15 bytes, one record's worth as the equality below shows, awaited for up to 5 s while events
  // run so the clock exchange can time out and free the line.
  sent = unit.readWhilePumping(15, 5000);
  EXPECT_EQ(sent, Record("QVXSCRREADxxxx"));
  EXPECT_EQ(messages, std::vector<std::string>{"keine Antwort"});  // the clock exchange was over first
  EXPECT_FALSE(form().Timer1->isActive());
}

// The window stays on top of the others: the scan's progress window and a
// message box shown while it is open belong to it, or they would be out of
// sight behind it (and the box would block every window).
TEST_F(PrivacyWindow, TheProgressWindowAndMessagesShowOverIt) {
  Pty unit;
  ASSERT_TRUE(unit.ok());
  ScopedEnv port("QVX_SERIAL_PORT", unit.path().c_str());
  start();
  QWindow* progressOwner = nullptr;
  QWidget* boxOwner = nullptr;
  // Fires inside P1Click's modal loop; SpeedButton5Click starts the scan that shows the progress
  // window Form6.
  QTimer::singleShot(0, [&] {
    form().SpeedButton5Click();
    progressOwner = app->forms.Form6->windowHandle()->transientParent();
    // Fires inside the message box's own modal loop, records the box's parent and accepts the box
    // so ShowPlainMessage returns.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxOwner = box->parentWidget();
        box->accept();
      }
    });
    // Asked with the main window as parent, yet the box must end up owned by the privacy window.
    ShowPlainMessage(&form1(), QStringLiteral("over the privacy window"));
    form().close();
  });
  form1().P1Click();
  EXPECT_EQ(progressOwner, form().windowHandle());
  EXPECT_EQ(boxOwner, &form());
}

}  // namespace
