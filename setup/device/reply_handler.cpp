/*
 * Carries each exchange on from the port's receive event. Serial1RxChar reads what waits and drops
 * it while draining or idle. A reply long enough for ReplyThreshold goes to the step for
 * ProtocolState. The steps share blockCounter, programPhase and TransmitBuffer with the request
 * that started them, and restart Timer1 after each part they send. Programming and the uploads
 * answer each acknowledgement with the next block; the read-back and the info exchange acknowledge
 * each block the unit sends. Transfers end in EndTransfer or FinishReadBack.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "device/device_link.h"
#include "device/protocol_states.h"
#include "device/reply_formats.h"
#include "device/transfer_blocks.h"
#include "model/memory_layout.h"
#include "model/setup_state.h"

namespace {

// A reply longer than this is cut to its first 600 bytes before any step sees it.
constexpr size_t kReceiveBufferSize = 600;

}  // namespace

void DeviceLink::Serial1RxChar() {
  const size_t waiting = io_.Serial1.bytesWaiting();
  const int state = state_.ProtocolState;
  std::vector<uint8_t> read(waiting);
  // Bytes that no exchange awaits are read off the port and discarded.
  if (draining_ || state <= psIdle || state > psTimerData) {
    io_.Serial1.read(read.data(), read.size());
    return;
  }
  // Too few bytes are left in the port, so the next event sees them together with what followed.
  // With a threshold of 63, a 64-byte block is taken only once all 64 bytes wait.
  if (static_cast<int64_t>(waiting) <= state_.ReplyThreshold) return;
  read.resize(io_.Serial1.read(read.data(), read.size()));
  if (read.size() > kReceiveBufferSize) read.resize(kReceiveBufferSize);
  // With Timer1 off, the time-out has ended the exchange or none awaited a reply, so the bytes
  // just read are dropped.
  if (!io_.Timer1.isActive()) return;
  // Only if the port handed over fewer bytes than it said were waiting.
  if (static_cast<int64_t>(read.size()) <= state_.ReplyThreshold) return;

  const std::span<const uint8_t> reply(read);
  const int k = state_.blockCounter;
  switch (state) {
    case psProgramAck: OnProgramReply(reply, k); break;
    case psInfoBlock: OnInfoBlock(reply, k); break;
    case psReadBlock: OnReadBlock(reply, k); break;
    case psClockAck: OnClockReply(reply); break;
    case psVideoAck: OnVideoReply(reply); break;
    case psCharsetAck: OnUploadReply(reply, k, upload_, msgCharsetBlock); break;
    case psFirmwareAck: OnUploadReply(reply, k, upload_, msgFirmwareBlock); break;
    default: OnPrivacyReply(state, reply, k); break;
  }
}

void DeviceLink::OnProgramReply(std::span<const uint8_t> reply, int k) {
  // Programming ends on the first reply that is not an acknowledgement: the window closes, the
  // port closes, the counters return to zero and a message is shown.
  if (!IsAcknowledgement(reply)) {
    if (io_.Form6.isVisible()) io_.Form6.close();
    io_.Timer1.stop();
    io_.Serial1.setActive(false);
    state_.blockCounter = 0;
    state_.programPhase = 0;
    state_.ui.showMessage(state_.MessageTable[msgNoAcknowledge]);
    return;
  }
  // blockCounter reaches kProgramBlocks only after the last text block is sent, so this
  // acknowledgement is the unit's answer to that block.
  if (k >= kProgramBlocks) {
    io_.Timer1.stop();
    io_.Form6.setPosition(k);
    io_.Form6.close();
    EndTransfer();
    return;
  }
  // The unit waits for the next part: it goes out first, then the reply
  // timer starts over and the window is told.
  SendNextProgramPart(k);
  io_.Timer1.restart();
  io_.Form6.setPosition(k);
  io_.Form6.setCaption(CaptionWith(msgProgramBlock, k + 1));
}

void DeviceLink::SendNextProgramPart(int k) {
  // Each settings and text area begins with its own record, sent for one acknowledgement without
  // advancing blockCounter. The next acknowledgement for the same k then sends the area's first
  // block. programPhase goes 0, 1, 2 to mark which record has gone.
  if (k < kImageBlocks) {
    SendBlock(state_.DeviceImage, k);
    state_.blockCounter = k + 1;
  } else if (k < kSettingsEnd) {
    if (state_.programPhase == 0) {
      SendRecord(CommandTable[cmdProgramSettings]);
      state_.programPhase = 1;
    } else {
      SendBlock(state_.SettingsBlock, k - kImageBlocks);
      state_.blockCounter = k + 1;
    }
  } else if (state_.programPhase == 1) {
    SendRecord(CommandTable[cmdProgramText]);
    state_.programPhase = 2;
  } else {
    SendBlock(state_.TextMask, k - kSettingsEnd);
    state_.blockCounter = k + 1;
  }
}

// The one-second wait lets the unit finish writing before the port closes.
void DeviceLink::EndTransfer() {
  // Timer1 is already stopped, so this flag keeps ExchangeInProgress true through the wait. The
  // wait raises waitDepth_, so PortLost is refused until it ends.
  timerOffWaitRunning_ = true;
  WaitMs(kEndWaitMs);
  timerOffWaitRunning_ = false;
  io_.Serial1.setActive(false);
  state_.ProtocolState = psIdle;
  state_.blockCounter = 0;
  state_.programPhase = 0;
}

void DeviceLink::OnInfoBlock(std::span<const uint8_t> reply, int k) {
  io_.Timer1.stop();
  // The two 64-byte blocks land one after the other at the start of TransmitBuffer, so the first
  // kSettingsBlockSize bytes hold them both.
  std::copy_n(reply.begin(), kBlockSize, state_.TransmitBuffer.begin() + kBlockSize * k);
  k += 1;
  state_.blockCounter = k;
  // After block 1, k is 1: the block is acknowledged and the exchange goes on. After block 2, k is
  // 2: it is acknowledged and the exchange ends below.
  if (k < 3) {
    io_.Timer1.restart();
    SendAcknowledgement();
  }
  if (k >= 2) {
    io_.Timer1.stop();
    state_.ProtocolState = psIdle;
    const std::span<const uint8_t, kSettingsBlockSize> settings(state_.TransmitBuffer.data(), kSettingsBlockSize);
    io_.Form7.setLabels(InfoConfigName(settings), InfoProgrammingDate(settings));
    io_.Serial1.setActive(false);
    // Timer2 shows the dialog kInfoDelayMs later, outside this receive event.
    io_.Timer2.start();
  }
}

void DeviceLink::OnReadBlock(std::span<const uint8_t> reply, int k) {
  // The reply holds more than kAwaitBlock bytes, so at least one whole block; only its first block
  // is kept.
  const auto block = reply.first(kBlockSize);
  if (k < kImageBlocks)
    std::copy(block.begin(), block.end(), readImage_.begin() + kBlockSize * k);
  else if (k < kSettingsEnd)
    std::copy(block.begin(), block.end(), readSettings_.begin() + kBlockSize * (k - kImageBlocks));
  else if (k < kProgramBlocks)
    std::copy(block.begin(), block.end(), readText_.begin() + kBlockSize * (k - kSettingsEnd));
  // A block numbered kProgramBlocks or above is acknowledged but kept nowhere.
  const int next = k + 1;
  state_.blockCounter = next;
  // The unit waits for the acknowledgement: it goes out first, then the
  // reply timer starts over and the window is told.
  if (next < kReadBlocks) {
    SendAcknowledgement();
    // The unit sends the settings and text areas only after their own read records. Each record
    // follows the acknowledgement of the area before it.
    if (next == kImageBlocks) SendRecord(CommandTable[cmdReadSettings]);
    if (next == kSettingsEnd) SendRecord(CommandTable[cmdReadText]);
    io_.Timer1.restart();
  } else {
    io_.Timer1.stop();
  }
  io_.Form6.setPosition(k);
  if (k < kProgramBlocks) io_.Form6.setCaption(CaptionWith(msgReadBlock, next));
  // Nothing reaches the state's buffers before this; an exchange that ends earlier leaves them as
  // they were.
  if (next == kReadBlocks) FinishReadBack();
}

void DeviceLink::FinishReadBack() {
  state_.DeviceImage = readImage_;
  state_.SettingsBlock = readSettings_;
  state_.TextMask = readText_;
  // The send-data settings are decoded before the loaded flag is set, and the image after it.
  if (codec_.decodeSendData) codec_.decodeSendData(state_);
  state_.CursorState.imageLoaded = 1;
  io_.Form6.close();
  state_.ProtocolState = psIdle;
  if (codec_.decodeDeviceImage) codec_.decodeDeviceImage(state_);
  io_.cursor.showArrow();
  NudgeMouseCursor();
  io_.Serial1.setActive(false);
  // The point-of-sale extended block is decoded only when the unit's support byte is exactly 1.
  const bool posExtended = state_.DeviceImage[mem::kPosSupported] == 1;
  if (hooks_.setPosExtendedEnabled) hooks_.setPosExtendedEnabled(posExtended);
  if (posExtended && codec_.decodePosExtended) codec_.decodePosExtended(state_);
  if (hooks_.readBackFinished) hooks_.readBackFinished();
}

void DeviceLink::OnClockReply(std::span<const uint8_t> reply) {
  // Any other reply is ignored, and Timer1 keeps counting toward its time-out.
  if (!IsAcknowledgement(reply)) return;
  io_.Timer1.stop();
  // The block is filled now, so it carries the time of the acknowledgement rather than of the
  // request.
  FillClockBlock(std::span<uint8_t, kBlockSize>(state_.TransmitBuffer.data(), kBlockSize), io_.clock.now());
  // No acknowledgement of the clock block is awaited: the state is idle before it goes out.
  state_.ProtocolState = psIdle;
  SendBytes(std::span<const uint8_t>(state_.TransmitBuffer.data(), kBlockSize));
}

void DeviceLink::OnVideoReply(std::span<const uint8_t> reply) {
  if (!IsAcknowledgement(reply)) {
    state_.ProtocolState = psIdle;
    return;
  }
  io_.Timer1.stop();
  if (hooks_.fillVideoBlock) hooks_.fillVideoBlock(std::span<uint8_t, kBlockSize>(state_.TransmitBuffer.data(), kBlockSize));
  state_.ProtocolState = psIdle;
  SendBytes(std::span<const uint8_t>(state_.TransmitBuffer.data(), kBlockSize));
}

void DeviceLink::OnUploadReply(std::span<const uint8_t> reply, int k, std::span<const uint8_t> source,
                               MessageId blockCaption) {
  if (!IsAcknowledgement(reply)) return;
  // A 128-byte source would be 2 blocks. The first acknowledgement, to the record, sends block 0;
  // the second sends block 1; the third ends the upload.
  const int blocks = static_cast<int>(source.size() / kBlockSize);
  if (k < blocks) {
    SendBlock(source, k);
    state_.blockCounter = k + 1;
    io_.Timer1.restart();
    io_.Form6.setPosition(k);
    io_.Form6.setCaption(CaptionWith(blockCaption, k + 1));
    return;
  }
  io_.Timer1.stop();
  io_.Form6.setPosition(k);
  io_.Form6.close();
  EndTransfer();
}
