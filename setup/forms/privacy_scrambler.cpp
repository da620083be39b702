// The scrambler group of the privacy window: mode, start and stop times, weekdays.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "forms/privacy.h"
#include "model/setup_state.h"

namespace {

// An optional and a required digit for the hour, two required digits for the
// minute, a blank for a missing digit. Qt's 0 and 9 are the other way round
// from the form description's.
const QString kTimeMask = QStringLiteral("09:99; ");

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, int top) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(name);
  radio->setGeometry(16, top, 81, 17);
  return radio;
}

QLabel* MakeTimeLabel(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  // The language file's text is shown as it stands, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->move(left, 33);
  label->adjustSize();
  return label;
}

// Qt's frame line runs under the group's title, not through its middle as
// the form was laid out for, so the inside of the frame starts lower. The
// contents move down by the difference, and the group grows by it: they stay
// inside the frame and keep their places to each other.
void KeepInsideFrame(QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const int insideTop =
      group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &group).top();
  const QList<QWidget*> contents = group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  int top = group.height();
  for (const QWidget* child : contents) top = std::min(top, child->y());
  const int drop = std::max(0, insideTop - top);
  for (QWidget* child : contents) child->move(child->pos() + QPoint(0, drop));
  group.resize(group.width(), group.height() + drop);
}

}  // namespace

void TForm14::buildScrambler() {
  GroupBox2 = new QGroupBox(QStringLiteral(" Scrambler "), this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setGeometry(8, 600, 721, 73);
  RadioButton1 = MakeRadio(GroupBox2, "RadioButton1", QStringLiteral("an"), 18);
  RadioButton2 = MakeRadio(GroupBox2, "RadioButton2", QStringLiteral("aus"), 35);
  RadioButton3 = MakeRadio(GroupBox2, "RadioButton3", QStringLiteral("Timer"), 52);
  RadioButton1->setChecked(true);
  Panel2 = new QFrame(GroupBox2);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  Panel2->setGeometry(112, 7, 2, 63);
  Label10 = MakeTimeLabel(GroupBox2, "Label10", QStringLiteral("Start"), 136);
  MaskEdit3 = makeTimeEdit("MaskEdit3", 168);
  Label11 = MakeTimeLabel(GroupBox2, "Label11", QStringLiteral("Stop"), 224);
  MaskEdit4 = makeTimeEdit("MaskEdit4", 256);
  const char* names[kWeekdays] = {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9",
                                  "CheckBox10", "CheckBox11", "CheckBox12"};
  const char* captions[kWeekdays] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  for (int d = 0; d < kWeekdays; ++d) {
    weekdayBoxes[d] = new QCheckBox(QString::fromLatin1(captions[d]), GroupBox2);
    weekdayBoxes[d]->setObjectName(names[d]);
    weekdayBoxes[d]->setGeometry(328 + 56 * d, 32, 49, 17);
  }
  KeepInsideFrame(*GroupBox2);
}

QLineEdit* TForm14::makeTimeEdit(const char* name, int left) {
  auto* edit = new QLineEdit(GroupBox2);
  edit->setObjectName(name);
  edit->setGeometry(left, 31, 38, 21);
  edit->setInputMask(kTimeMask);
  edit->setMaxLength(5);
  edit->setText(QStringLiteral("00:00"));
  return edit;
}

// The mask's blanks matter (" 8:30"): text() drops them, displayText() keeps them.
ScramblerControls TForm14::scramblerControls() const {
  ScramblerControls controls;
  controls.checkedMode = RadioButton1->isChecked()   ? kScramblerOn
                         : RadioButton2->isChecked() ? kScramblerOff
                                                     : kScramblerTimer;
  for (int d = 0; d < kWeekdays; ++d) controls.weekdays[d] = weekdayBoxes[d]->isChecked();
  controls.startTime = MaskEdit3->displayText().toStdString();
  controls.stopTime = MaskEdit4->displayText().toStdString();
  return controls;
}

void TForm14::showScramblerControls(const ScramblerControls& controls) {
  QRadioButton* mode = controls.checkedMode == kScramblerOn    ? RadioButton1
                       : controls.checkedMode == kScramblerOff ? RadioButton2
                                                               : RadioButton3;
  mode->setChecked(true);
  for (int d = 0; d < kWeekdays; ++d) weekdayBoxes[d]->setChecked(controls.weekdays[d]);
  MaskEdit3->setText(QString::fromStdString(controls.startTime));
  MaskEdit4->setText(QString::fromStdString(controls.stopTime));
}

void TForm14::CollectScramblerSettings() {
  ::CollectScramblerSettings(scramblerControls(), state.privacy.ScramblerBlock);
}

void TForm14::ShowScramblerSettings() {
  showScramblerControls(::ShowScramblerSettings(state.privacy.ScramblerBlock, scramblerControls()));
}
