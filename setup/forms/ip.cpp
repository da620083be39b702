/*
 * Network dialog with four address edits, four mask edits and a port edit, moved between the
 * controls and NetworkDialogValues. The mask row starts hidden, and netMaskRowShown tells
 * NetworkDialogPasses whether the mask counts. A failed check keeps the dialog open with the
 * unit's ip message; otherwise Tag becomes 1 and the dialog accepts. "abbrechen" sets Tag to 0.
 */
#include "forms/ip.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "model/setup_state.h"
#include "platform/text_codec.h"

TForm8::TForm8(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form8", QStringLiteral("IP Adresse"), QSize(300, 170)) {
  forms.Form8 = this;
  // The window becomes resizable, without minimise and maximise boxes.
  makeSizeable(false);
  static const char* const kIpNames[] = {"FlatEdit1", "FlatEdit2", "FlatEdit3", "FlatEdit4"};
  static const char* const kMaskNames[] = {"FlatEdit6", "FlatEdit7", "FlatEdit8", "FlatEdit9"};
  Label2 = MakeLabel(this, "Label2", "IP", {16, 18, 72, 16});
  // The edits stand 48 pixels apart at x 96, 144, 192 and 240, each 40 wide with an 8-pixel gap.
  for (int i = 0; i < 4; ++i) IpEdits[i] = MakeEdit(this, kIpNames[i], 3, {96 + 48 * i, 16, 40, 20});
  Label3 = MakeLabel(this, "Label3", "Netzmaske", {16, 48, 72, 16});
  for (int i = 0; i < 4; ++i) MaskEdits[i] = MakeEdit(this, kMaskNames[i], 3, {96 + 48 * i, 46, 40, 20});
  Label1 = MakeLabel(this, "Label1", "Port", {16, 78, 72, 16});
  FlatEdit5 = MakeEdit(this, "FlatEdit5", 4, {96, 76, 48, 20});
  SpeedButton1 = MakeButton(this, "SpeedButton1", "abbrechen", {16, 126, 120, 28});
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("übernehmen"), {164, 126, 120, 28});

  // Tab runs through the address, then the port, then the mask, even though the mask row lies
  // above the port row. Hidden mask edits are skipped.
  QWidget* previous = IpEdits[0];
  for (QWidget* next :
       {IpEdits[1], IpEdits[2], IpEdits[3], FlatEdit5, MaskEdits[0], MaskEdits[1], MaskEdits[2], MaskEdits[3]}) {
    setTabOrder(previous, next);
    previous = next;
  }
  // The mask row is hidden at construction until showNetMaskRow(true).
  showNetMaskRow(false);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm8::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm8::SpeedButton2Click);
}

void TForm8::showValues(const NetworkDialogValues& values) {
  for (int i = 0; i < 4; ++i) {
    IpEdits[i]->setText(FromAnsi(values.ip[i]));
    MaskEdits[i]->setText(FromAnsi(values.mask[i]));
  }
  FlatEdit5->setText(FromAnsi(values.port));
}

NetworkDialogValues TForm8::values() const {
  NetworkDialogValues values;
  for (int i = 0; i < 4; ++i) {
    values.ip[i] = ToAnsi(IpEdits[i]->text());
    values.mask[i] = ToAnsi(MaskEdits[i]->text());
  }
  values.port = ToAnsi(FlatEdit5->text());
  return values;
}

void TForm8::showNetMaskRow(bool shown) {
  Label3->setVisible(shown);
  for (QLineEdit* edit : MaskEdits) edit->setVisible(shown);
}

// isHidden reflects only an explicit hide; isVisible would be false whenever the dialog itself is
// not shown.
bool TForm8::netMaskRowShown() const { return !Label3->isHidden(); }

void TForm8::SpeedButton1Click() {
  // Tag 0 tells the opener there is nothing to store.
  Tag = 0;
  reject();
}

void TForm8::SpeedButton2Click() {
  // A failed check shows the message and leaves Tag unchanged and the dialog open.
  if (!NetworkDialogPasses(values(), netMaskRowShown())) return state.ui.showMessage(state.UnitMessage.ip);
  Tag = 1;
  accept();
}
