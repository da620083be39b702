/*
 * Hold-time dialog with two three-character edits for the data and relay times, moved between the
 * controls and HoldTimesDialogValues. "übernehmen" passes the values with Config to
 * AcceptHoldTimesDialog and closes. "abbrechen" only rejects.
 */
#include "forms/haltezeit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

TForm4::TForm4(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form4", QStringLiteral("Haltezeiten"), QSize(260, 140)) {
  forms.Form4 = this;
  // This makes the window resizable with minimise and maximise boxes; it comes before any show,
  // since changing window flags hides a visible window.
  makeSizeable(true);
  Label1 = MakeLabel(this, "Label1", "Dateneinblendung :", {16, 20, 128, 16});
  FlatEdit1 = MakeEdit(this, "FlatEdit1", 3, {150, 18, 40, 20});
  Label2 = MakeLabel(this, "Label2", "sek", {198, 20, 40, 16});
  Label3 = MakeLabel(this, "Label3", "Relais :", {16, 52, 128, 16});
  FlatEdit2 = MakeEdit(this, "FlatEdit2", 3, {150, 50, 40, 20});
  Label4 = MakeLabel(this, "Label4", "sek", {198, 52, 40, 16});
  SpeedButton2 = MakeButton(this, "SpeedButton2", "abbrechen", {16, 96, 104, 28});
  // Here SpeedButton1 is the accepting button and SpeedButton2 cancels, the reverse of the
  // send-data and network dialogs.
  SpeedButton1 = MakeButton(this, "SpeedButton1", QStringLiteral("übernehmen"), {140, 96, 104, 28});
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
}

void TForm4::showValues(const HoldTimesDialogValues& values) {
  FlatEdit1->setText(FromAnsi(values.dataText));
  FlatEdit2->setText(FromAnsi(values.relayText));
}

HoldTimesDialogValues TForm4::values() const { return {ToAnsi(FlatEdit1->text()), ToAnsi(FlatEdit2->text())}; }

void TForm4::SpeedButton1Click() {
  // The dialog closes right after storing; no check here can keep it open.
  AcceptHoldTimesDialog(state.Config, values());
  accept();
}

void TForm4::SpeedButton2Click() { reject(); }
