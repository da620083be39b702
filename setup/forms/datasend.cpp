/*
 * Builds the send-data dialog and moves its values between the controls and SendDataDialogValues.
 * showValues fills the controls and values reads them back. On "übernehmen", AcceptSendDataDialog
 * decides with Config whether the dialog closes.
 */
#include "forms/datasend.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "model/settings_lists.h"
#include "model/setup_state.h"
#include "platform/flat_check_box.h"
#include "platform/text_codec.h"

TForm11::TForm11(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form11", QStringLiteral("Daten senden"), QSize(330, 190)) {
  forms.Form11 = this;
  FlatCheckBox1 = new TFlatCheckBox("Enable", this);
  FlatCheckBox1->setObjectName("FlatCheckBox1");
  FlatCheckBox1->setGeometry(16, 14, 120, 20);
  Label3 = MakeLabel(this, "Label3", "Baudrate", {16, 48, 200, 16});
  // The list is editable, so a baud rate can be typed. SelectedEntry maps the typed text to an
  // entry, or to -1.
  FlatComboBox3 = MakeList(this, "FlatComboBox3", {224, 44, 90, 22}, kBaudEntries, true);
  Label1 = MakeLabel(this, "Label1", "Zeichen vor Datenfeld (dez.)", {16, 80, 200, 16});
  // Each character-code edit takes at most three typed characters.
  FlatEdit1 = MakeEdit(this, "FlatEdit1", 3, {224, 78, 40, 20});
  Label2 = MakeLabel(this, "Label2", "Zeichen nach Datenfeld (dez.)", {16, 110, 200, 16});
  FlatEdit2 = MakeEdit(this, "FlatEdit2", 3, {224, 108, 40, 20});
  SpeedButton1 = MakeButton(this, "SpeedButton1", "abbrechen", {16, 148, 120, 28});
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("übernehmen"), {194, 148, 120, 28});
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm11::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm11::SpeedButton2Click);
}

void TForm11::showValues(const SendDataDialogValues& values) {
  FlatCheckBox1->setChecked(values.enabled);
  // Select blocks signals, and a baud position outside the list selects none.
  Select(FlatComboBox3, values.baud);
  FlatEdit1->setText(FromAnsi(values.beforeText));
  FlatEdit2->setText(FromAnsi(values.afterText));
}

SendDataDialogValues TForm11::values() const {
  // The brace order must match SendDataDialogValues' member order: enabled, baud, text before,
  // text after.
  return {FlatCheckBox1->isChecked(), SelectedEntry(FlatComboBox3), ToAnsi(FlatEdit1->text()),
          ToAnsi(FlatEdit2->text())};
}

void TForm11::SpeedButton1Click() { reject(); }

void TForm11::SpeedButton2Click() {
  // When the check fails, the dialog stays open and shows the unit's datasend message.
  if (AcceptSendDataDialog(state.Config, values()))
    accept();
  else
    state.ui.showMessage(state.UnitMessage.datasend);
}
