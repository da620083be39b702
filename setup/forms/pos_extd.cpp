/*
 * Builds the extended point-of-sale dialog and keeps its values in `dialog`, not in the controls.
 * ShowModal fills `dialog` from Config, pushes it into the controls and runs the dialog.
 * readControls pulls the controls back into `dialog`. All ten keyword buttons share one text edit
 * and one action group. Switching keyword therefore reads the controls first, lets
 * SwitchPosKeyword act on Config and `dialog`, and then shows the new keyword. Accept reads the
 * controls and hands `dialog` to AcceptPosExtendedDialog. Cancel only rejects, so stores made by
 * earlier keyword switches stay in Config.
 */
#include "forms/pos_extd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "model/ansi_text.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

namespace {

// The texts go into the unit's memory byte by byte: only characters the
// unit's code page holds as printable bytes can be typed or pasted, so no
// character is silently replaced and every character is one byte.
bool IsUnitTextCharacter(QChar c) {
  // UnicodeToAnsi gives a negative value for a character outside the code page, so the sign is
  // checked before the value is cast to a byte.
  const int byte = UnicodeToAnsi(c.unicode());
  return byte >= 0 && IsPosTextByte(static_cast<unsigned char>(byte));
}

QLineEdit* MakeTextEdit(QWidget* parent, const char* name, size_t width, QRect where) {
  // The width arrives as size_t from the model's constants and is narrowed to MakeEdit's int.
  return MakeEdit(parent, name, static_cast<int>(width), where, IsUnitTextCharacter);
}

template <typename Button>
Button* MakeChoice(QWidget* parent, const QString& name, const QString& caption, QRect where) {
  // The parent takes ownership through Qt's parent-child tree, so no caller deletes the button.
  auto* button = new Button(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setGeometry(where);
  return button;
}

// An exclusive group cannot have all its buttons released.
void SelectOnly(QButtonGroup* group, int id) {
  // While exclusivity is on, Qt refuses to uncheck the checked button. Switching it off lets every
  // button be set. An id that matches no button, such as the -1 that checkedId gives, then leaves
  // all of them released.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

}  // namespace

TForm12::TForm12(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form12", QStringLiteral("POS Extended"), QSize(500, 464)) {
  forms.Form12 = this;
  makeSizeable(true);
  Label8 = MakeLabel(this, "Label8", "Allgemein :", {16, 12, 200, 16});
  CheckBox1 = MakeChoice<QCheckBox>(this, "CheckBox1", "Begrenzung auf 40 Zeichen/Zeile", {32, 32, 300, 20});
  CheckBox2 = MakeChoice<QCheckBox>(this, "CheckBox2", "Header einblenden", {32, 54, 300, 20});
  Label1 = MakeLabel(this, "Label1", "Startdefinition :", {16, 86, 200, 16});
  Edit1 = MakeTextEdit(this, "Edit1", kPosDefinitionWidth, {32, 104, 420, 20});
  Label2 = MakeLabel(this, "Label2", "Endedefinition :", {16, 134, 200, 16});
  Edit2 = MakeTextEdit(this, "Edit2", kPosDefinitionWidth, {32, 152, 420, 20});
  Label3 = MakeLabel(this, "Label3", "Leerzeichendefinition :", {16, 184, 200, 16});
  Label7 = MakeLabel(this, "Label7", "max. Anzahl (1-20)", {32, 206, 130, 16});
  Edit3 = MakeEdit(this, "Edit3", 2, {168, 204, 30, 20});
  FlatRadioButton1 = MakeChoice<QRadioButton>(this, "FlatRadioButton1", "Max-Mode", {224, 204, 100, 20});
  FlatRadioButton2 = MakeChoice<QRadioButton>(this, "FlatRadioButton2", "Skip_mode", {330, 204, 120, 20});
  Label5 = MakeLabel(this, "Label5", QStringLiteral("Schlüsselwortdefinition :"), {16, 238, 200, 16});
  // The buttons are only named here. FormCreate later finds them as AKTION1..AKTION10, so the
  // names must match. Button k sits at x = 32 + 42k, for example k = 9 at x = 410.
  for (int k = 0; k < kKeywordCount; ++k) {
    auto* button = MakeChoice<QToolButton>(this, QStringLiteral("AKTION%1").arg(k + 1), QString::number(k + 1),
                                           {32 + 42 * k, 258, 38, 24});
    button->setCheckable(true);
  }
  Edit4 = MakeTextEdit(this, "Edit4", kPosKeywordWidth, {32, 292, 180, 20});
  Label6 = MakeLabel(this, "Label6", "Aktion :", {236, 294, 100, 16});
  // The captions are held as byte strings for FromAnsi. The two adjacent literals join into one
  // caption, so the array has exactly kPosActionCount entries in AKT1..AKT8 order.
  static const char* const kActions[kPosActionCount] = {"keine",
                                                        "Farbe rot",
                                                        "Farbe gelb",
                                                        "Farbe schwarz",
                                                        "Farbe wei\xDF",
                                                        "Senden",
                                                        "Gro\xDF"
                                                        "buchstaben",
                                                        "Relais 3 sek."};
  // Four buttons per column: a / 4 picks the column and a % 4 the row. For example, a = 5 lands at
  // x 364, y 336.
  for (int a = 0; a < kPosActionCount; ++a)
    MakeChoice<QRadioButton>(this, QStringLiteral("AKT%1").arg(a + 1), FromAnsi(kActions[a]),
                             {236 + 128 * (a / 4), 314 + 22 * (a % 4), 128, 20});
  SpeedButton1 = MakeButton(this, "SpeedButton1", "abbrechen", {16, 420, 120, 28});
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("übernehmen"), {364, 420, 120, 28});
  // This must come after every AKTION and AKT button exists, because findChild looks them up by
  // name. It must also come before the groups below are filled from the arrays, or addButton would
  // get null pointers.
  FormCreate();

  // The space mode and the actions are two groups of radio buttons on one form.
  spaceModeGroup = new QButtonGroup(this);
  // Ids 0 and 1 match skipMode false and true in showDialog.
  spaceModeGroup->addButton(FlatRadioButton1, 0);
  spaceModeGroup->addButton(FlatRadioButton2, 1);
  keywordGroup = new QButtonGroup(this);
  // Each keyword id equals its index, so idClicked hands k straight to AKTION1Click.
  for (int k = 0; k < kKeywordCount; ++k) keywordGroup->addButton(keywordButtons[k], k);
  actionGroup = new QButtonGroup(this);
  // Each action id equals its index, so checkedId in readControls yields the action number
  // directly.
  for (int a = 0; a < kPosActionCount; ++a) actionGroup->addButton(actionButtons[a], a);
  connect(keywordGroup, &QButtonGroup::idClicked, this, &TForm12::AKTION1Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm12::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm12::SpeedButton2Click);
}

void TForm12::FormCreate() {
  for (int k = 0; k < kKeywordCount; ++k)
    keywordButtons[k] = findChild<QToolButton*>(QStringLiteral("AKTION%1").arg(k + 1));
  for (int a = 0; a < kPosActionCount; ++a)
    actionButtons[a] = findChild<QRadioButton*>(QStringLiteral("AKT%1").arg(a + 1));
  dialog.currentKeyword = 0;
}

void TForm12::ShowModal() {
  // `dialog` is refilled from Config on every opening, so edits dropped by a cancel do not
  // reappear.
  FillPosExtendedDialog(state.Config, dialog);
  showDialog();
  exec();
}

void TForm12::showDialog() {
  CheckBox1->setChecked(dialog.limit40);
  Edit1->setText(FromAnsi(dialog.startText));
  CheckBox2->setChecked(dialog.showHeader);
  Edit2->setText(FromAnsi(dialog.endText));
  Edit3->setText(FromAnsi(dialog.maxSpacesText));
  // skipMode true selects FlatRadioButton2 (id 1), false selects FlatRadioButton1.
  SelectOnly(spaceModeGroup, dialog.skipMode ? 1 : 0);
  showKeyword();
}

void TForm12::showKeyword() {
  // The keyword buttons are checkable and grouped exclusively, so exactly the shown keyword's
  // button stays down.
  SelectOnly(keywordGroup, dialog.currentKeyword);
  Edit4->setText(FromAnsi(dialog.keywordText));
  SelectOnly(actionGroup, dialog.action);
}

void TForm12::readControls() {
  dialog.limit40 = CheckBox1->isChecked();
  dialog.startText = ToAnsi(Edit1->text());
  dialog.showHeader = CheckBox2->isChecked();
  dialog.endText = ToAnsi(Edit2->text());
  dialog.maxSpacesText = ToAnsi(Edit3->text());
  // Only the second radio button is read. If neither is checked, skipMode is false, the same as
  // Max-Mode.
  dialog.skipMode = FlatRadioButton2->isChecked();
  dialog.keywordText = ToAnsi(Edit4->text());
  // With no action checked, checkedId is -1, and that value is stored as it stands.
  dialog.action = actionGroup->checkedId();
}

// The button already down changes nothing: what Edit4 holds stays there.
void TForm12::AKTION1Click(int k) {
  if (k == dialog.currentKeyword) return;
  // The outgoing keyword's Edit4 text and action must reach `dialog` before SwitchPosKeyword acts
  // on it with the new index k.
  readControls();
  SwitchPosKeyword(state.Config, dialog, k);
  showKeyword();
}

void TForm12::SpeedButton1Click() { reject(); }

void TForm12::SpeedButton2Click() {
  // Reads the controls again so that the last edits, including the keyword still shown, are in
  // `dialog` before it is accepted.
  readControls();
  AcceptPosExtendedDialog(state.Config, dialog);
  accept();
}
