/*
 * Builds the point-of-sale settings dialog: a till-number edit, six drop-down lists, and cancel,
 * "Extended" and accept buttons. showValues fills the controls from a PosDialogValues, and
 * values() reads them back in the same order, so Lists[i] always pairs with positions[i].
 * Accepting runs CheckPosDialog on freshly read values. Only a pass sets Tag to 1 and closes the
 * dialog as accepted. "Extended" opens Form12 over this dialog without closing it.
 */
#include "forms/pos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "forms/pos_extd.h"
#include "model/settings_lists.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

TForm9::TForm9(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form9", QStringLiteral("POS"), QSize(330, 260)) {
  forms.Form9 = this;
  Label1 = MakeLabel(this, "Label1", "Kassen Nr.:", {16, 16, 120, 16});
  FlatEdit3 = MakeEdit(this, "FlatEdit3", 2, {144, 14, 32, 20});
  Label2 = MakeLabel(this, "Label2", "Anfangszeile", {16, 44, 120, 16});
  Lists[0] = MakeList(this, "FlatComboBox1", {144, 40, 170, 22}, kPosLineEntries, false);
  Label3 = MakeLabel(this, "Label3", "Anzahl Zeilen", {16, 72, 120, 16});
  Lists[1] = MakeList(this, "FlatComboBox2", {144, 68, 170, 22}, kPosLineEntries, false);
  Label4 = MakeLabel(this, "Label4", "Modus", {16, 100, 120, 16});
  Lists[2] = MakeList(this, "FlatComboBox3", {144, 96, 170, 22}, kPosDirectionEntries, false);
  Label5 = MakeLabel(this, "Label5", "Hintergrund", {16, 128, 120, 16});
  Lists[3] = MakeList(this, "FlatComboBox4", {144, 124, 170, 22}, kPosBackgroundEntries, false);
  Label6 = MakeLabel(this, "Label6", "Transparenz", {16, 156, 120, 16});
  Lists[4] = MakeList(this, "FlatComboBox5", {144, 152, 170, 22}, kPosTransparencyEntries, false);
  Label7 = MakeLabel(this, "Label7", "Farbe", {16, 184, 120, 16});
  Lists[5] = MakeList(this, "FlatComboBox6", {144, 180, 170, 22}, kPosColourEntries, false);
  SpeedButton1 = MakeButton(this, "SpeedButton1", "abbrechen", {16, 220, 96, 28});
  SpeedButton3 = MakeButton(this, "SpeedButton3", "Extended", {117, 220, 96, 28});
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("übernehmen"), {218, 220, 96, 28});
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm9::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm9::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm9::SpeedButton3Click);
}

void TForm9::showValues(const PosDialogValues& values) {
  FlatEdit3->setText(FromAnsi(values.tillText));
  // Each of the six lists takes the entry for positions[i], in the constructor's order: first
  // line, number of lines, direction, background, transparency, colour.
  for (size_t i = 0; i < Lists.size(); ++i) Select(Lists[i], values.positions[i]);
}

PosDialogValues TForm9::values() const {
  PosDialogValues values;
  // ToAnsi turns the edit's text back into the stored byte string, the reverse of the FromAnsi
  // call in showValues.
  values.tillText = ToAnsi(FlatEdit3->text());
  for (size_t i = 0; i < Lists.size(); ++i) values.positions[i] = SelectedEntry(Lists[i]);
  return values;
}

void TForm9::SpeedButton1Click() { reject(); }

void TForm9::SpeedButton2Click() {
  // The check sees what the controls hold at the moment of the click, not what showValues put
  // there.
  switch (CheckPosDialog(values())) {
    // An ignored check shows nothing and leaves the dialog open.
    case PosDialogCheck::Ignored:
      return;
    // The unit's point-of-sale message is shown and the dialog stays open, so the user can change
    // the first line or the number of lines and try again.
    case PosDialogCheck::LinesPastBottom:
      return state.ui.showMessage(state.UnitMessage.pos);
    case PosDialogCheck::Passed:
      // Tag is set before accept() so that it is already 1 when the opener's modal run returns.
      Tag = 1;
      accept();
  }
}

// Form12 is reached through Forms, so it must already be created when this button is clicked.
void TForm9::SpeedButton3Click() { forms.Form12->ShowModal(); }
