#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/command_records.h"
#include "device/device_seams.h"
#include "device/exchange_hooks.h"
#include "device/serial_port.h"
#include "language/message_table.h"
#include "model/unit_memory.h"

struct SetupState;

// The port, timers, event loop and windows that the exchanges reach. The main
// window owns them; Timer1's time-out calls DeviceLink::Timer1Timer, Timer2's
// DeviceLink::Timer2Timer, the port's onRxChar DeviceLink::Serial1RxChar.
struct DeviceSeams {
  SerialPort& Serial1;
  ReplyTimer& Timer1;  // 2000 ms: the reply time-out
  ReplyTimer& Timer2;  // 200 ms: shows the info dialog after its reply
  EventPump& pump;
  ProgressWindow& Form6;
  InfoWindow& Form7;
  ScreenCursor& cursor;
  PortDialog& SerExtDlg1;
  LocalClock& clock;
};

// The link to the display unit: the requests of the main window's menus, the
// receive handler that carries each exchange on, the reply time-out.
// Everything runs on the UI thread. A request made while an exchange is in
// progress is refused, so that a menu command cannot take over a transfer.
class DeviceLink {
 public:
  static constexpr int kReplyTimeoutMs = 2000;
  static constexpr int kInfoDelayMs = 200;
  static constexpr int kDrainMs = 10;
  static constexpr int kEndWaitMs = 1000;

  DeviceLink(SetupState& state, DeviceSeams seams, MemoryCodec codec, ExchangeHooks hooks = {});

  // Requests (menu items and buttons). Each returns at once after sending its
  // record; the replies arrive in Serial1RxChar.
  void tt1Click();                 // "Programmieren"
  void Einlesen1Click();           // "Aus VQ einlesen"
  void JIXInfo1Click();            // "VQ - Info"
  void QVXUhrsetzen1Click();       // "Datum/Uhrzeit setzen"
  // "&Zeichensatz laden" and "&Firmware" once the window has read the file.
  void SendCharset(std::span<const uint8_t, kCharsetSize> charset);
  void SendFirmware(std::span<const uint8_t, kFirmwareBufferSize> firmware);
  void SetAVRFuses1Click();        // "&Set AVR-Fuses"
  void Button2Click();             // the fuse command
  void SendVideoSettings();        // the video dialog's "------>" and "R"
  void StartZoneWrite();           // privacy "write"
  void StartZoneRead();            // privacy "read" and the read after a scan
  void StartPictureScan();         // privacy "Picture-Scan"
  void RS2321Click();              // "&PC Comport"

  void Serial1RxChar();
  void Timer1Timer();
  void Timer2Timer();
  // The open port went away under the tool (SerialPort::onPortLost). Ends
  // whatever exchange was under way: Timer1 stops, the progress window
  // closes, the cursor is the arrow again, ProtocolState is 0 and the port is
  // closed; a read-back keeps nothing it had received. When a reply was
  // awaited, a message names the port and the menu item `portMenuCaption`
  // where it is chosen; an idle port closes quietly. Returns false, changing
  // nothing, while the link waits inside one of its own steps, whose
  // remaining steps would otherwise run on the ended exchange.
  bool PortLost(const std::string& portName, const std::string& portMenuCaption);

  // Drops what waits, waits kDrainMs for bytes still under way and drops
  // them too: nothing that arrives before a record has gone out is taken as
  // its reply.
  void DrainReceiveBuffer();
  void NudgeMouseCursor();

  // True from a request's start until its exchange ends, times out or is
  // abandoned, including the one-second wait at the end of a transfer.
  // Windows that open files or start exchanges of their own ask it first.
  bool ExchangeInProgress() const;

 private:
  // What sets one request apart at its start.
  struct RequestStart {
    const CommandRecord& record;
    int protocolState;
    int replyThreshold;
    MessageId portFailed;
    bool awaitsReply = true;   // starts Timer1; the fuse command awaits nothing
    bool countsBlocks = true;  // block counter := 0
    bool drains = true;        // waits kDrainMs; the others only drop what waits
    int progressMax = 0;       // 0: no progress window
    std::optional<MessageId> progressCaption{};  // none: the window keeps its caption
    // Programming shows its window before the drain, the others after it; the
    // window's first paint then falls in the drain's wait.
    bool progressBeforeDrain = false;
    // Run before the port is opened and once it is; false calls the request off.
    std::function<bool()> beforeOpen{};
    std::function<bool()> onceOpen{};
  };

  // Refused while an exchange runs. Opens the port (its message when that
  // fails), sets the exchange's state, drops stale bytes, shows the progress
  // window, and sends the record last.
  void StartRequest(const RequestStart& start);
  void ShowProgress(const RequestStart& start);
  bool BuildProgramBuffers();
  void DropReceivedBytes();
  // Opens the port; shows `portFailed` and returns false when it cannot.
  bool OpenPort(MessageId portFailed);
  void SendRecord(const CommandRecord& record);
  void SendBytes(std::span<const uint8_t> bytes);
  void SendBlock(std::span<const uint8_t> source, int block);
  void SendAcknowledgement();
  void WaitMs(int ms);
  std::string CaptionWith(MessageId message, int number) const;

  // Steps of the receive handler, one per state, given the reply read.
  void OnProgramReply(std::span<const uint8_t> reply, int k);
  void SendNextProgramPart(int k);
  void OnInfoBlock(std::span<const uint8_t> reply, int k);
  void OnReadBlock(std::span<const uint8_t> reply, int k);
  void OnClockReply(std::span<const uint8_t> reply);
  void OnVideoReply(std::span<const uint8_t> reply);
  void OnUploadReply(std::span<const uint8_t> reply, int k, std::span<const uint8_t> source,
                     MessageId blockCaption);
  void OnPrivacyReply(int state, std::span<const uint8_t> reply, int k);
  void FinishReadBack();
  void EndTransfer();

  SetupState& state_;
  DeviceSeams io_;
  MemoryCodec codec_;
  ExchangeHooks hooks_;
  // Held while the link waits with Timer1 off: the one-second wait at the end
  // of a transfer, and the reply time-out's message.
  bool timerOffWaitRunning_ = false;
  // How many of the link's own waits are running (they nest in event handlers).
  int waitDepth_ = 0;
  // Held while DrainReceiveBuffer waits: whatever arrives is dropped.
  bool draining_ = false;
  // The read-back lands here and reaches the state's buffers only when the
  // last block has come, so an abandoned read-back leaves them as they were.
  DeviceImageBuffer readImage_{};
  SettingsBlockBuffer readSettings_{};
  TextMaskBuffer readText_{};
  // What the character set or firmware upload in progress sends.
  std::vector<uint8_t> upload_;
};

bool IsAcknowledgement(std::span<const uint8_t> reply);

// The text shown when the port went away during an exchange; the language
// file has none.
std::string PortLostMessage(const std::string& portName, const std::string& portMenuCaption);
