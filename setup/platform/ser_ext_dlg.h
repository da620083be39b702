#pragma once

#include <QDialog>

#include "device/serial_port.h"

class QComboBox;
class TSerial;

// The serial component's own port settings dialog, bound to one port.
class TSerExtDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSerExtDlg(TSerial& serial, QWidget* parent = nullptr);

  // Shows the port's settings modal, centred; on OK they become the port's
  // settings for its next open. Returns whether the user confirmed.
  bool Execute();

  // Loads the controls from settings, and reads them back.
  void showSettings(const SerialSettings& settings);
  SerialSettings chosenSettings() const;

  QComboBox* PortBox;
  QComboBox* BaudBox;
  QComboBox* DataBitsBox;
  QComboBox* ParityBox;
  QComboBox* StopBitsBox;
  QComboBox* FlowBox;

 private:
  TSerial& serial_;
};
