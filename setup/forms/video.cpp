/*
 * Builds the "Videosignal" dialog: four rows, each a label, a text field and a spin button, with
 * five check boxes beside them. The fields and boxes are also kept in edits_ and switches_, so the
 * helpers address them by row index. Input gathers the fields, as ANSI bytes, and the boxes into a
 * VideoInput; ShowInput writes one back. The model functions CheckVideoInput, ResetVideoInput and
 * SpinVideoEdit check, reset and step the values. Send builds sentBlock_ from checked settings and
 * asks the main form's DeviceLink to start the exchange, and FillVideoBlock later copies that
 * block out for the reply step.
 */
#include "forms/video.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "device/device_link.h"
#include "forms/form_controls.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "model/setup_state.h"
#include "platform/spin_button.h"
#include "platform/text_codec.h"

namespace {

// Rows start 16 pixels down and lie 32 apart: row 2's field sits at y = 16 + 64 = 80 and its label
// 2 pixels lower, at 82.
constexpr int kRowTop = 16;
constexpr int kRowHeight = 32;

QLabel* MakeRowLabel(QWidget* parent, const char* name, const QString& text, int row) {
  return MakeLabel(parent, name, text, QRect(16, kRowTop + kRowHeight * row + 2, 80, 17));
}

QLineEdit* MakeRowEdit(QWidget* parent, const char* name, int row) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // The row index also selects the kVideoEditRules entry that caps the field's length, so rows
  // must stay within that table.
  edit->setMaxLength(kVideoEditRules[row].maxLength);
  edit->setGeometry(104, kRowTop + kRowHeight * row, 49, 21);
  return edit;
}

TCSpinButton* MakeSpin(QWidget* parent, const char* name, int row) {
  auto* spin = new TCSpinButton(parent);
  spin->setObjectName(name);
  spin->setGeometry(153, kRowTop + kRowHeight * row, 16, 21);
  return spin;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int row) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  // Check boxes step by 26 pixels rather than kRowHeight, so all five fit: row 4 lands at y = 16 +
  // 104 = 120, above the buttons at 160.
  box->setGeometry(192, kRowTop + 26 * row, 137, 17);
  return box;
}

}  // namespace

TForm10::TForm10(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form10", QStringLiteral("Videosignal"), QSize(345, 200)) {
  forms.Form10 = this;
  // With CustomizeWindowHint and only WindowTitleHint, the window keeps its title bar but shows no
  // close button; "abbrechen" is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  Label1 = MakeRowLabel(this, "Label1", QStringLiteral("Helligkeit"), 0);
  Label2 = MakeRowLabel(this, "Label2", QStringLiteral("Kontrast"), 1);
  Label3 = MakeRowLabel(this, "Label3", QStringLiteral("Chroma"), 2);
  Label4 = MakeRowLabel(this, "Label4", QStringLiteral("Luma"), 3);
  // Fields and boxes are stored in row order, so Input, ShowInput and Spin use the same indexes
  // the layout used.
  edits_ = {Edit1 = MakeRowEdit(this, "Edit1", 0), Edit2 = MakeRowEdit(this, "Edit2", 1),
            Edit3 = MakeRowEdit(this, "Edit3", 2), Edit4 = MakeRowEdit(this, "Edit4", 3)};
  CSpinButton1 = MakeSpin(this, "CSpinButton1", 0);
  CSpinButton2 = MakeSpin(this, "CSpinButton2", 1);
  CSpinButton3 = MakeSpin(this, "CSpinButton3", 2);
  CSpinButton4 = MakeSpin(this, "CSpinButton4", 3);
  CSpinButton1->OnUpClick = [this] { CSpinButton1UpClick(); };
  CSpinButton1->OnDownClick = [this] { CSpinButton1DownClick(); };
  CSpinButton2->OnUpClick = [this] { CSpinButton2UpClick(); };
  CSpinButton2->OnDownClick = [this] { CSpinButton2DownClick(); };
  CSpinButton3->OnUpClick = [this] { CSpinButton3UpClick(); };
  CSpinButton3->OnDownClick = [this] { CSpinButton3DownClick(); };
  CSpinButton4->OnUpClick = [this] { CSpinButton4UpClick(); };
  CSpinButton4->OnDownClick = [this] { CSpinButton4DownClick(); };

  switches_ = {CheckBox1 = MakeCheckBox(this, "CheckBox1", QStringLiteral("Videosignal aus"), 0),
               CheckBox2 = MakeCheckBox(this, "CheckBox2", QStringLiteral("Testbild aktiv"), 1),
               CheckBox3 = MakeCheckBox(this, "CheckBox3", QStringLiteral("Farbe an"), 2),
               CheckBox4 = MakeCheckBox(this, "CheckBox4", QStringLiteral("Farbe automatisch"), 3),
               CheckBox5 = MakeCheckBox(this, "CheckBox5", QStringLiteral("PLL - Automatik"), 4)};

  SpeedButton1 = MakeButton(this, "SpeedButton1", QStringLiteral("abbrechen"), QRect(16, 160, 89, 25));
  SpeedButton3 = MakeButton(this, "SpeedButton3", QStringLiteral("R"), QRect(192, 160, 25, 25));
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("------>"), QRect(240, 160, 89, 25));
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm10::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm10::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm10::SpeedButton3Click);

  // The controls start from InitialVideoInput; building the dialog sends nothing to the unit.
  ShowInput(InitialVideoInput());
}

// "abbrechen" only closes the window; nothing is reset or sent.
void TForm10::SpeedButton1Click() { close(); }

void TForm10::SpeedButton2Click() {
  // If the check fails, the unit's video message is shown and no exchange starts.
  const auto settings = CheckVideoInput(Input());
  if (!settings) {
    state.ui.showMessage(state.UnitMessage.video);
    return;
  }
  Send(*settings);
}

// The defaults need no check. While another exchange runs, "R" is refused
// whole: the controls are not reset to values that never reach the unit.
void TForm10::SpeedButton3Click() {
  if (forms.Form1->link().ExchangeInProgress()) return;
  ShowInput(ResetVideoInput(Input()));
  Send(*CheckVideoInput(Input()));
}

// Each spin pair steps its own row: spin button n works on row n - 1.
void TForm10::CSpinButton1UpClick() { Spin(0, SpinDirection::Up); }
void TForm10::CSpinButton1DownClick() { Spin(0, SpinDirection::Down); }
void TForm10::CSpinButton2UpClick() { Spin(1, SpinDirection::Up); }
void TForm10::CSpinButton2DownClick() { Spin(1, SpinDirection::Down); }
void TForm10::CSpinButton3UpClick() { Spin(2, SpinDirection::Up); }
void TForm10::CSpinButton3DownClick() { Spin(2, SpinDirection::Down); }
void TForm10::CSpinButton4UpClick() { Spin(3, SpinDirection::Up); }
void TForm10::CSpinButton4DownClick() { Spin(3, SpinDirection::Down); }

void TForm10::FillVideoBlock(std::span<uint8_t, kVideoBlockSize> transmit) const {
  // Copies sentBlock_ as Send last built it, not what the controls show now.
  std::copy(sentBlock_.begin(), sentBlock_.end(), transmit.begin());
}

VideoInput TForm10::Input() const {
  VideoInput input;
  // The texts go through ToAnsi, so the model sees the same byte strings that ShowInput turns back
  // with FromAnsi.
  for (int i = 0; i < kVideoEditCount; ++i) input.texts[i] = ToAnsi(edits_[i]->text());
  for (int i = 0; i < kVideoSwitchCount; ++i) input.switches[i] = switches_[i]->isChecked();
  return input;
}

void TForm10::ShowInput(const VideoInput& input) {
  for (int i = 0; i < kVideoEditCount; ++i) edits_[i]->setText(FromAnsi(input.texts[i]));
  for (int i = 0; i < kVideoSwitchCount; ++i) switches_[i]->setChecked(input.switches[i]);
}

void TForm10::Spin(int edit, SpinDirection direction) {
  // When SpinVideoEdit gives nothing, the step is refused and the field is left as it was.
  if (const auto text = SpinVideoEdit(edit, direction, ToAnsi(edits_[edit]->text())))
    edits_[edit]->setText(FromAnsi(*text));
}

// The block is made here, from the values just checked, and the reply step
// sends it as it is: what the user types while the unit has not yet answered
// cannot slip past the check. A refused request leaves the block of the
// exchange in progress alone.
void TForm10::Send(const VideoSettings& settings) {
  DeviceLink& link = forms.Form1->link();
  if (link.ExchangeInProgress()) return;
  // The block must be in place before the link is asked to send, because the reply step reads it
  // through FillVideoBlock.
  sentBlock_ = BuildVideoBlock(settings);
  link.SendVideoSettings();
}
