#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The PC side of the serial line as the protocol sees it. The real one sits on
// QSerialPort; tests put the simulated unit behind a fake.
class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // Opens (true) or closes (false). Opening an open port and closing a closed
  // one do nothing. Returns false when the port could not be opened.
  virtual bool setActive(bool on) = 0;
  virtual bool isActive() const = 0;
  // Queues the bytes for the line, in order, and returns without waiting for
  // a slow or stalled line; closing the port first lets queued bytes go out.
  virtual void send(const uint8_t* data, size_t count) = 0;
  virtual size_t bytesWaiting() = 0;
  // Takes up to count bytes out of the receive queue; returns how many.
  virtual size_t read(uint8_t* buffer, size_t count) = 0;
  // Drops every received byte not yet read, those the operating system still
  // holds for the port included: they may be left over from an exchange
  // abandoned before the port was last closed.
  virtual void discardInput() = 0;

  // Raised on the UI thread after bytes have arrived. Bytes the handler leaves
  // unread stay queued and are counted again at the next event.
  std::function<void()> onRxChar;

  // Raised on the UI thread, from the event loop, when the open port went
  // away under the tool (a USB adapter pulled, the far end of a terminal hung
  // up). The port is closed by then; portName (Windows-1252) is the port it
  // was. A handler that cannot end its exchange at this moment returns false
  // and is asked again a moment later, unless the port was opened meanwhile.
  std::function<bool(const std::string& portName)> onPortLost;
};

// Settings of the PC's port; the initial values are those the tool starts with.
struct SerialSettings {
  std::string portName;  // empty: the default port
  int32_t baudRate = 57600;
  int dataBits = 8;
  enum class Parity { None, Even, Odd, Mark, Space } parity = Parity::None;
  enum class StopBits { One, OneAndHalf, Two } stopBits = StopBits::One;
  enum class Flow { None, RtsCts, XonXoff } flow = Flow::None;
};
