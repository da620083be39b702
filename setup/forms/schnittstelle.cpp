/*
 * Builds the serial interface dialog for the display unit: three labelled lists for handshake,
 * data format and baud rate, with a cancel and an apply button below them. showValues selects one
 * entry in each list. values reads the selections back in the same order. The apply button passes
 * those values and the shared state's Config to AcceptInterfaceDialog, then closes the dialog as
 * accepted.
 */
#include "forms/schnittstelle.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "model/settings_lists.h"
#include "model/setup_state.h"

TForm5::TForm5(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form5", QStringLiteral("VQ - Schnittstelle"), QSize(280, 160)) {
  // The dialog enters itself into the Forms set first, before any of its controls exist.
  forms.Form5 = this;
  makeSizeable(true);
  Label1 = MakeLabel(this, "Label1", "Handshake", {16, 18, 100, 16});
  FlatComboBox1 = MakeList(this, "FlatComboBox1", {124, 14, 140, 22}, kHandshakeEntries, true);
  Label2 = MakeLabel(this, "Label2", "Datenformat", {16, 48, 100, 16});
  FlatComboBox2 = MakeList(this, "FlatComboBox2", {124, 44, 140, 22}, kDataFormatEntries, true);
  Label3 = MakeLabel(this, "Label3", "Baudrate", {16, 78, 100, 16});
  FlatComboBox3 = MakeList(this, "FlatComboBox3", {124, 74, 140, 22}, kBaudEntries, true);
  SpeedButton1 = MakeButton(this, "SpeedButton1", "abbrechen", {16, 118, 110, 28});
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("übernehmen"), {154, 118, 110, 28});
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
}

void TForm5::showValues(const InterfaceDialogValues& values) {
  Select(FlatComboBox1, values.handshake);
  Select(FlatComboBox2, values.dataFormat);
  Select(FlatComboBox3, values.baud);
}

InterfaceDialogValues TForm5::values() const {
  return {SelectedEntry(FlatComboBox1), SelectedEntry(FlatComboBox2), SelectedEntry(FlatComboBox3)};
}

void TForm5::SpeedButton1Click() { reject(); }

void TForm5::SpeedButton2Click() {
  // Config is written before accept(), so whatever runs when the dialog is accepted already finds
  // the new values stored.
  AcceptInterfaceDialog(state.Config, values());
  accept();
}
