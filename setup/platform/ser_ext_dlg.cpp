/*
 * A dialog that edits one TSerial's port settings. Execute loads the controls from
 * serial_.settings through showSettings, runs modal, and on OK stores chosenSettings back. The
 * fixed combos carry their enum or number as item data, so reading them needs no text parsing.
 * Port and baud are editable and are read from their text.
 */
#include "platform/ser_ext_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSerialPortInfo>

#include "platform/serial.h"

namespace {

// These rates are only presets: the box is editable, and any positive rate typed in is taken.
constexpr int kBaudRates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                              19200, 38400, 56000, 57600, 115200, 128000, 256000};

QComboBox* AddCombo(QFormLayout* form, const QString& label, const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  form->addRow(label, box);
  return box;
}

// A value that is not listed leaves the box as it stands, which on first showing is its first
// entry.
void SelectData(QComboBox* box, int value) {
  const int index = box->findData(value);
  if (index >= 0) box->setCurrentIndex(index);
}

}  // namespace

TSerExtDlg::TSerExtDlg(TSerial& serial, QWidget* parent) : QDialog(parent), serial_(serial) {
  setObjectName("SerExtDlg1");
  setWindowTitle("Serial port");
  auto* form = new QFormLayout(this);

  PortBox = AddCombo(form, "Port", "PortBox");
  PortBox->setEditable(true);

  BaudBox = AddCombo(form, "Baud rate", "BaudBox");
  BaudBox->setEditable(true);
  // Each preset also carries its rate as data, but chosenSettings reads the rate from the text.
  for (int baud : kBaudRates) BaudBox->addItem(QString::number(baud), baud);

  DataBitsBox = AddCombo(form, "Data bits", "DataBitsBox");
  for (int bits = 5; bits <= 8; ++bits) DataBitsBox->addItem(QString::number(bits), bits);

  ParityBox = AddCombo(form, "Parity", "ParityBox");
  ParityBox->addItem("None", int(SerialSettings::Parity::None));
  ParityBox->addItem("Even", int(SerialSettings::Parity::Even));
  ParityBox->addItem("Odd", int(SerialSettings::Parity::Odd));
  ParityBox->addItem("Mark", int(SerialSettings::Parity::Mark));
  ParityBox->addItem("Space", int(SerialSettings::Parity::Space));

  StopBitsBox = AddCombo(form, "Stop bits", "StopBitsBox");
  StopBitsBox->addItem("1", int(SerialSettings::StopBits::One));
  StopBitsBox->addItem("1.5", int(SerialSettings::StopBits::OneAndHalf));
  StopBitsBox->addItem("2", int(SerialSettings::StopBits::Two));

  FlowBox = AddCombo(form, "Handshake", "FlowBox");
  FlowBox->addItem("None", int(SerialSettings::Flow::None));
  FlowBox->addItem("RTS/CTS", int(SerialSettings::Flow::RtsCts));
  FlowBox->addItem("XOn/XOff", int(SerialSettings::Flow::XonXoff));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

void TSerExtDlg::showSettings(const SerialSettings& s) {
  // Pseudo-terminals are not listed; the port name stays editable for them.
  PortBox->clear();
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    PortBox->addItem(info.systemLocation());
  // An empty port name stands for the default port, which is shown by its name. chosenSettings
  // maps that name back to empty.
  const QString current = QString::fromStdString(s.portName.empty() ? TSerial::DefaultPortName()
                                                                    : s.portName);
  // A port that was not found, such as a pseudo-terminal, is added so that it can stay selected.
  if (PortBox->findText(current) < 0) PortBox->addItem(current);
  PortBox->setCurrentText(current);

  // Setting the text of an editable box shows any rate, listed or not.
  BaudBox->setCurrentText(QString::number(s.baudRate));
  SelectData(DataBitsBox, s.dataBits);
  SelectData(ParityBox, int(s.parity));
  SelectData(StopBitsBox, int(s.stopBits));
  SelectData(FlowBox, int(s.flow));
}

SerialSettings TSerExtDlg::chosenSettings() const {
  // Starting from the port's settings carries over any field that has no control here.
  SerialSettings s = serial_.settings;
  const std::string port = PortBox->currentText().trimmed().toStdString();
  s.portName = port == TSerial::DefaultPortName() ? std::string() : port;
  bool ok = false;
  const int baud = BaudBox->currentText().trimmed().toInt(&ok);
  // Text that is not a number, or a rate of zero or below, keeps the previous rate: "abc" and "0"
  // both change nothing.
  if (ok && baud > 0) s.baudRate = baud;
  s.dataBits = DataBitsBox->currentData().toInt();
  s.parity = static_cast<SerialSettings::Parity>(ParityBox->currentData().toInt());
  s.stopBits = static_cast<SerialSettings::StopBits>(StopBitsBox->currentData().toInt());
  s.flow = static_cast<SerialSettings::Flow>(FlowBox->currentData().toInt());
  return s;
}

bool TSerExtDlg::Execute() {
  showSettings(serial_.settings);
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  if (exec() != QDialog::Accepted) return false;
  // The settings are replaced only on OK; a cancel leaves the port as it was.
  serial_.settings = chosenSettings();
  return true;
}
