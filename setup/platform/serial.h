#pragma once

#include <QObject>
#include <QSerialPort>
#include <string>

#include "device/serial_port.h"

// The PC's serial port over QSerialPort. Everything, OnRxChar included, runs
// on the UI thread.
class TSerial : public QObject, public SerialPort {
  Q_OBJECT

 public:
  explicit TSerial(QObject* parent = nullptr);
  ~TSerial() override;

  bool setActive(bool on) override;
  bool isActive() const override;
  void send(const uint8_t* data, size_t count) override;
  size_t bytesWaiting() override;
  size_t read(uint8_t* buffer, size_t count) override;
  void discardInput() override;

  // The port that an empty portName in the settings stands for: COM port 1,
  // unless QVX_SERIAL_PORT names another one.
  static std::string DefaultPortName();
  // The port the next open uses.
  std::string portName() const;

  // Applied at the next open; the port dialog edits them.
  SerialSettings settings;

 private:
  void applySettings();
  void raiseRxChar();
  void finishWriting();
  void noteError(QSerialPort::SerialPortError error);
  void closeLostPort();
  void raisePortLost();

  QSerialPort port_;
  bool inRxChar_ = false;
  bool inWriteWait_ = false;
  bool rxPending_ = false;
  qint64 readDuringRxChar_ = 0;
  bool opening_ = false;
  // The port's descriptor does not block: send() may write to it itself.
  bool writesDirectly_ = false;
  // Set by the first error that means the port is gone, until the next open.
  bool lost_ = false;
  std::string lostPortName_;
};
