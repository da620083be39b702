// The field lines, the data-set buttons and the status labels of the main
// window, shown from and handed to the model.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "forms/caption_fit.h"
#include "forms/cell_grid.h"
#include "forms/felder.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "model/data_sets.h"
#include "model/field_boxes.h"
#include "model/field_dialog.h"
#include "model/setup_state.h"
#include "platform/flat_check_box.h"
#include "platform/text_codec.h"

namespace {

void Show(QAbstractButton* button, const LineControl& control) {
  const QSignalBlocker blocker(button);
  button->setEnabled(control.enabled);
  button->setChecked(control.checked);
}

}  // namespace

void TForm1::refreshFromModel() {
  const MainLabels& l = state.labels;
  Label19->setText(FromAnsi(l.Label19));
  Label21->setText(FromAnsi(l.Label21));
  Label23->setText(FromAnsi(l.Label23));
  Label32->setText(FromAnsi(l.Label32));
  Label34->setText(FromAnsi(l.Label34));
  Label25->setText(FromAnsi(l.Label25));
  Label28->setText(FromAnsi(l.Label28));
  GroupBox3->setTitle(FromAnsi(l.GroupBox3Caption));
  CaptionRewritten(*GroupBox3);

  for (int i = 0; i < 16; ++i) CONF[i]->setEnabled(state.lineControls[kLineButtonBase + i].enabled);
  // Only the data lines' captions belong to the model; "Datum" and "Uhrzeit"
  // keep the text the form or the language file gave them.
  for (int f = 0; f < 18; ++f) {
    const LineControl& control = state.lineControls[kFieldBoxBase + f];
    Show(FlatCheckBox[f], control);
    if (f < 16) FlatCheckBox[f]->setText(FromAnsi(control.caption));
  }
  // An exclusive group refuses to release its down button, so the one to be
  // down goes down first and releases the other.
  for (int k = 0; k < 4; ++k) {
    const LineControl& control = state.lineControls[kDataSetButtonBase + k];
    SpeedButton[k]->setEnabled(control.enabled);
    if (control.checked) Show(SpeedButton[k], control);
  }
  const QSignalBlocker blocker(FlatCheckBox19);
  FlatCheckBox19->setChecked(state.dstBoxChecked);
  Grid->update();
}

void TForm1::ShowInterfaceLabels() {
  ::ShowInterfaceLabels(state);
  refreshFromModel();
}

void TForm1::ShowHoldTimeLabels() {
  ::ShowHoldTimeLabels(state);
  refreshFromModel();
}

void TForm1::ShowConfigName() {
  ::ShowConfigName(state);
  refreshFromModel();
}

void TForm1::CONF1Click(int line) {
  TForm2& dialog = *forms.Form2;
  ::CONF1Click(state, dialog.dialog, line, [&dialog] { dialog.ShowModal(); });
  Edit1->setFocus();
  refreshFromModel();
}

void TForm1::FlatCheckBox1Click(int field) {
  state.lineControls[kFieldBoxBase + field].checked = FlatCheckBox[field]->isChecked();
  ::FlatCheckBox1Click(state, field);
  refreshFromModel();
}

void TForm1::FlatCheckBox19Click() {
  state.dstBoxChecked = FlatCheckBox19->isChecked();
  ::FlatCheckBox19Click(state);
}

void TForm1::SpeedButton1Click(int dataSet) {
  ::SpeedButton1Click(state, dataSet);
  refreshFromModel();
}
