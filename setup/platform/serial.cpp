#include "platform/serial.h"

#include <QByteArray>

namespace {

constexpr int kWriteWaitMs = 5000;

QSerialPort::Parity ToQt(SerialSettings::Parity p) {
  switch (p) {
    case SerialSettings::Parity::Even: return QSerialPort::EvenParity;
    case SerialSettings::Parity::Odd: return QSerialPort::OddParity;
    case SerialSettings::Parity::Mark: return QSerialPort::MarkParity;
    case SerialSettings::Parity::Space: return QSerialPort::SpaceParity;
    case SerialSettings::Parity::None: break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits ToQt(SerialSettings::StopBits s) {
  switch (s) {
    case SerialSettings::StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case SerialSettings::StopBits::Two: return QSerialPort::TwoStop;
    case SerialSettings::StopBits::One: break;
  }
  return QSerialPort::OneStop;
}

QSerialPort::FlowControl ToQt(SerialSettings::Flow f) {
  switch (f) {
    case SerialSettings::Flow::RtsCts: return QSerialPort::HardwareControl;
    case SerialSettings::Flow::XonXoff: return QSerialPort::SoftwareControl;
    case SerialSettings::Flow::None: break;
  }
  return QSerialPort::NoFlowControl;
}

}  // namespace

TSerial::TSerial(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &TSerial::raiseRxChar);
}

TSerial::~TSerial() = default;

std::string TSerial::DefaultPortName() {
  const QByteArray named = qgetenv("QVX_SERIAL_PORT");
  return named.isEmpty() ? std::string("/dev/ttyS0") : named.toStdString();
}

std::string TSerial::portName() const {
  return settings.portName.empty() ? DefaultPortName() : settings.portName;
}

void TSerial::applySettings() {
  port_.setPortName(QString::fromStdString(portName()));
  port_.setBaudRate(settings.baudRate);
  port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
  port_.setParity(ToQt(settings.parity));
  port_.setStopBits(ToQt(settings.stopBits));
  port_.setFlowControl(ToQt(settings.flow));
}

bool TSerial::setActive(bool on) {
  if (!on) {
    if (port_.isOpen()) port_.close();
    return true;
  }
  if (port_.isOpen()) return true;
  applySettings();
  if (!port_.open(QIODevice::ReadWrite)) {
    port_.clearError();
    return false;
  }
  // A pseudo-terminal refuses the modem lines; the link works without them.
  if (settings.flow != SerialSettings::Flow::RtsCts) port_.setRequestToSend(false);
  port_.setDataTerminalReady(false);
  port_.clearError();
  return true;
}

bool TSerial::isActive() const { return port_.isOpen(); }

void TSerial::send(const uint8_t* data, size_t count) {
  if (!port_.isOpen() || count == 0) return;
  port_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(count));
  // Waiting for the write also reads what arrives meanwhile; its OnRxChar is
  // raised from the event loop, never from inside the caller's send.
  inSend_ = true;
  while (port_.bytesToWrite() > 0) {
    if (!port_.waitForBytesWritten(kWriteWaitMs)) break;
  }
  inSend_ = false;
  if (rxPending_ && !inRxChar_) {
    rxPending_ = false;
    QMetaObject::invokeMethod(this, &TSerial::raiseRxChar, Qt::QueuedConnection);
  }
}

size_t TSerial::bytesWaiting() {
  return port_.isOpen() ? static_cast<size_t>(port_.bytesAvailable()) : 0;
}

size_t TSerial::read(uint8_t* buffer, size_t count) {
  if (!port_.isOpen() || count == 0) return 0;
  const qint64 got = port_.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(count));
  if (got <= 0) return 0;
  readDuringRxChar_ += got;
  return static_cast<size_t>(got);
}

// clear() empties QSerialPort's own buffer and flushes the driver's queue.
void TSerial::discardInput() {
  if (port_.isOpen()) port_.clear(QSerialPort::Input);
}

// QSerialPort raises no second readyRead for bytes that arrive while a
// readyRead slot runs (the handler may pump events), so those bytes get their
// own event once the handler has returned, and the handler never nests.
void TSerial::raiseRxChar() {
  if (inRxChar_ || inSend_) {
    rxPending_ = true;
    return;
  }
  inRxChar_ = true;
  do {
    rxPending_ = false;
    const qint64 before = port_.bytesAvailable();
    readDuringRxChar_ = 0;
    if (onRxChar) onRxChar();
    if (port_.isOpen() && port_.bytesAvailable() > before - readDuringRxChar_) rxPending_ = true;
  } while (rxPending_ && port_.isOpen() && onRxChar);
  inRxChar_ = false;
}
