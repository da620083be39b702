/*
 * Field dialog of a screen line, whose controls mirror the `dialog` model. ShowModal copies the
 * model's Tag, fills the controls, runs the dialog modally and copies the Tag again afterwards.
 * Every change to the length edit goes through FieldDialogLengthChange, and each user edit of the
 * description is written to the model at once. The buttons hand the model to FieldDialogCancel or
 * FieldDialogAccept before closing. The offset edit and both lists are for display only.
 */
#include "forms/felder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "forms/form_controls.h"
#include "forms/forms.h"
#include "platform/text_codec.h"

namespace {

// What a platform edit takes when its form sets no limit.
constexpr int kUnlimited = 32767;

// The field dialog shows its two lists but does not let them be changed.
QComboBox* MakeFixedList(QWidget* parent, const char* name, QRect where, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(where);
  list->addItems(items);
  // A disabled list still shows its selection, but the user cannot change it.
  list->setEnabled(false);
  return list;
}

}  // namespace

TForm2::TForm2(SetupState& state, Forms& forms)
    : DialogForm(state, forms, "Form2", QStringLiteral("Felder"), QSize(288, 240)) {
  forms.Form2 = this;
  Label20 = MakeLabel(this, "Label20", QStringLiteral("Länge"), {16, 16, 120, 16});
  // The edit's own limit is kUnlimited; FlatEdit1Change applies the model's length rule.
  FlatEdit1 = MakeEdit(this, "FlatEdit1", kUnlimited, {144, 14, 60, 20});
  Label22 = MakeLabel(this, "Label22", "Offset", {16, 44, 120, 16});
  FlatEdit2 = MakeEdit(this, "FlatEdit2", 4, {144, 42, 60, 20});
  FlatEdit2->setEnabled(false);
  Label21 = MakeLabel(this, "Label21", "Konvertierungstyp", {16, 72, 120, 16});
  FlatComboBox1 =
      MakeFixedList(this, "FlatComboBox1", {144, 70, 140, 20},
                    {"1 : 1", "Spiegeln", "ASC II -> HEX", "HEX -> ASC II (3 Ziffern)", "HEX -> ASC II (2 Ziffern)"});
  Label23 = MakeLabel(this, "Label23", "Variablentyp", {16, 100, 120, 16});
  FlatComboBox2 = MakeFixedList(this, "FlatComboBox2", {144, 98, 140, 20},
                                {"Daten", QStringLiteral("Datenzähler"), "DD/MM/YY", "YY/MM/DD", "MM/DD/YY", "Tag",
                                 "Monat", "Jahr", "HH:MM: SS", "Stunde", "Minute", "Sekunde"});
  Label7 = MakeLabel(this, "Label7", "Beschreibung", {16, 128, 120, 16});
  FlatEdit3 = MakeEdit(this, "FlatEdit3", kUnlimited, {144, 126, 140, 20});
  Label1 = MakeLabel(this, "Label1", "Einblendposition ", {16, 164, 120, 16});
  Label5 = MakeLabel(this, "Label5", "X :", {144, 164, 24, 16});
  // Label2 and Label4 show the column and row; showDialogValues replaces the "00".
  Label2 = MakeLabel(this, "Label2", "00", {170, 164, 30, 16});
  Label3 = MakeLabel(this, "Label3", "/", {202, 164, 10, 16});
  Label6 = MakeLabel(this, "Label6", "Y :", {216, 164, 24, 16});
  Label4 = MakeLabel(this, "Label4", "00", {242, 164, 30, 16});
  SpeedButton1 = MakeButton(this, "SpeedButton1", "abbrechen", {16, 208, 120, 28});
  SpeedButton2 = MakeButton(this, "SpeedButton2", QStringLiteral("übernehmen"), {164, 208, 120, 28});

  // textChanged also fires for text set by code, hence the blocker in showDialogValues and the
  // comparison in FlatEdit1Change.
  connect(FlatEdit1, &QLineEdit::textChanged, this, &TForm2::FlatEdit1Change);
  // textEdited fires only for user edits, so setting the text in showDialogValues does not write
  // back to the model.
  connect(FlatEdit3, &QLineEdit::textEdited, this, [this] { dialog.description = ToAnsi(FlatEdit3->text()); });
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
}

void TForm2::showDialogValues() {
  // Loading the model's own length text should not run the length rule; the blocker holds until
  // the method returns but blocks only FlatEdit1.
  const QSignalBlocker lengthBlocker(FlatEdit1);
  FlatEdit1->setText(FromAnsi(dialog.lengthText));
  FlatEdit1->setEnabled(dialog.lengthEnabled);
  FlatEdit2->setText(FromAnsi(dialog.offsetText));
  Select(FlatComboBox1, dialog.conversionIndex);
  Select(FlatComboBox2, dialog.typeIndex);
  FlatEdit3->setText(FromAnsi(dialog.description));
  Label2->setText(QString::number(dialog.column));
  Label4->setText(QString::number(dialog.row));
}

void TForm2::ShowModal() {
  // Tag is copied in before exec and out after it, so the opener reads the model's result from the
  // form. Both buttons also copy it before closing.
  Tag = dialog.Tag;
  showDialogValues();
  FlatEdit1->setFocus();
  exec();
  Tag = dialog.Tag;
}

void TForm2::FlatEdit1Change() {
  dialog.lengthText = ToAnsi(FlatEdit1->text());
  // FieldDialogLengthChange may rewrite lengthText, and the edit is updated only when the result
  // differs.
  FieldDialogLengthChange(dialog);
  const QString limited = FromAnsi(dialog.lengthText);
  // setText re-emits textChanged and enters this handler again; the comparison stops the re-entry
  // once the model leaves the text unchanged.
  if (limited != FlatEdit1->text()) FlatEdit1->setText(limited);
}

void TForm2::SpeedButton1Click() {
  // The model handles the cancel before Tag is read from it.
  FieldDialogCancel(dialog);
  Tag = dialog.Tag;
  reject();
}

void TForm2::SpeedButton2Click() {
  // The model stores its values through state before Tag is read and the dialog closes.
  FieldDialogAccept(state, dialog);
  Tag = dialog.Tag;
  accept();
}
