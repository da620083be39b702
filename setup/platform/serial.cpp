#include "platform/serial.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/text_codec.h"

namespace {

// Closing waits this long at most for queued bytes (the last acknowledgement
// of an exchange); on a working line they are gone long before.
constexpr int kCloseWriteWaitMs = 200;
// How soon a loss that its handler could not take yet is raised again.
constexpr int kPortLostRetryMs = 20;

// Errors after which the open port is of no use: the device is gone or the
// far end hung up. On a hung-up terminal every read fails at once and the
// port keeps reporting it, so it must be closed, not merely ignored.
bool MeansPortGone(QSerialPort::SerialPortError error) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
      return true;
    default:
      return false;
  }
}

// Whether writing to the descriptor can never block the window.
bool WritesWithoutBlocking(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  return flags != -1 && (flags & O_NONBLOCK);
}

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
  connect(&port_, &QSerialPort::errorOccurred, this, &TSerial::noteError);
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
    if (port_.isOpen()) {
      finishWriting();
      port_.close();
    }
    return true;
  }
  if (port_.isOpen()) return true;
  applySettings();
  // A pseudo-terminal refuses the modem lines; the link works without them,
  // so errors while opening do not count as a lost port.
  opening_ = true;
  const bool opened = port_.open(QIODevice::ReadWrite);
  if (opened) {
    writesDirectly_ = WritesWithoutBlocking(port_.handle());
    if (settings.flow != SerialSettings::Flow::RtsCts) port_.setRequestToSend(false);
    port_.setDataTerminalReady(false);
  }
  opening_ = false;
  port_.clearError();
  if (opened) lost_ = false;
  return opened;
}

bool TSerial::isActive() const { return port_.isOpen(); }

// QSerialPort only queues what it is given and writes it from the event loop,
// after whatever else is pending there (the windows' repaints), and switching
// its write notifier on and off wakes that loop twice more: the unit would
// wait for all that on every block. While nothing is queued, the bytes go to
// the driver at once, as far as it takes them; the rest, on a slow or stalled
// line, is queued and goes out from the event loop, so the window is never
// held up and the order of the bytes is kept. A failed write is left to the
// port too: it reports the failure as a lost port.
void TSerial::send(const uint8_t* data, size_t count) {
  if (!port_.isOpen() || count == 0) return;
  if (writesDirectly_ && port_.bytesToWrite() == 0) {
    ssize_t written;
    do {
      written = ::write(port_.handle(), data, count);
    } while (written < 0 && errno == EINTR);
    if (written > 0) {
      data += written;
      count -= static_cast<size_t>(written);
    }
    if (count == 0) return;
  }
  port_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(count));
}

// QSerialPort::close() drops what is still queued. Waiting for the write also
// reads what arrives meanwhile; its OnRxChar is not raised from in here, and
// the port is closed right after.
void TSerial::finishWriting() {
  QElapsedTimer clock;
  clock.start();
  inWriteWait_ = true;
  while (!lost_ && port_.bytesToWrite() > 0) {
    const qint64 left = kCloseWriteWaitMs - clock.elapsed();
    if (left <= 0 || !port_.waitForBytesWritten(static_cast<int>(left))) break;
  }
  inWriteWait_ = false;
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
  if (inRxChar_ || inWriteWait_) {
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

// The error may come from inside the port's own notifier, which closing the
// port would delete under it: the port is closed from the event loop instead.
void TSerial::noteError(QSerialPort::SerialPortError error) {
  if (opening_ || lost_ || !port_.isOpen() || !MeansPortGone(error)) return;
  lost_ = true;
  lostPortName_ = ToAnsi(QString::fromStdString(portName()));
  QMetaObject::invokeMethod(this, &TSerial::closeLostPort, Qt::QueuedConnection);
}

// Closed by its owner meanwhile: the loss ended nothing.
void TSerial::closeLostPort() {
  if (!lost_ || !port_.isOpen()) return;
  port_.close();
  port_.clearError();
  raisePortLost();
}

void TSerial::raisePortLost() {
  if (port_.isOpen() || !onPortLost) return;
  if (!onPortLost(lostPortName_)) QTimer::singleShot(kPortLostRetryMs, this, &TSerial::raisePortLost);
}
