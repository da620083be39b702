#pragma once

#include <array>

#include "forms/dialog_form.h"
#include "model/network_dialog.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The display unit's network address, net mask and port. "übernehmen" checks
// and sets Tag to 1; the opener stores.
class TForm8 : public DialogForm {
  Q_OBJECT

 public:
  TForm8(SetupState& state, Forms& forms);

  void showValues(const NetworkDialogValues& values);
  NetworkDialogValues values() const;
  // The net-mask row (Label3, FlatEdit6..FlatEdit9) follows the image read last.
  void showNetMaskRow(bool shown);
  bool netMaskRowShown() const;

  QLabel *Label1, *Label2, *Label3;
  std::array<QLineEdit*, 4> IpEdits{};    // FlatEdit1..FlatEdit4
  QLineEdit* FlatEdit5;                   // port
  std::array<QLineEdit*, 4> MaskEdits{};  // FlatEdit6..FlatEdit9
  QToolButton* SpeedButton1;              // "abbrechen"
  QToolButton* SpeedButton2;              // "übernehmen"

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
};
