/*
 * Carries the privacy window's three exchanges on, one acknowledgement or data reply at a time.
 * Writing sends the zone bits, then the timer-write record, then the scrambler block. Reading
 * takes the zone bits, then asks for the scrambler block. A scan takes one line per scan-line
 * record.
 */
#include "device/device_link.h"
#include "device/protocol_states.h"
#include "model/setup_state.h"

// The privacy window's exchanges; what they store and show is the window's.
void DeviceLink::OnPrivacyReply(int state, std::span<const uint8_t> reply, int k) {
  const bool ack = IsAcknowledgement(reply);
  switch (state) {
    case psZoneWriteAck:
      // Any reply other than the acknowledgement is ignored, and Timer1 keeps counting toward its
      // time-out.
      if (!ack) return;
      // start leaves a running timer counting, so it is stopped first to give the unit the whole
      // interval for its next acknowledgement.
      io_.Timer1.stop();
      if (hooks_.zoneBits) SendBytes(hooks_.zoneBits());
      io_.Timer1.start();
      state_.ProtocolState = psZonesSentAck;
      return;
    case psZonesSentAck:
      if (!ack) return;
      DrainReceiveBuffer();
      SendRecord(CommandTable[cmdTimerWrite]);
      state_.ReplyThreshold = kAwaitAcknowledgement;
      state_.ProtocolState = psTimerWriteAck;
      io_.Timer1.start();
      return;
    case psTimerWriteAck:
      if (!ack) return;
      if (hooks_.scramblerBlock) SendBytes(hooks_.scramblerBlock());
      // The write ends here without waiting for a reply to the scrambler block.
      state_.ProtocolState = psIdle;
      io_.Timer1.stop();
      return;
    case psZoneData:
      if (reply.size() < kZoneBitsSize) return;
      io_.Timer1.stop();
      if (hooks_.storeZoneBits) hooks_.storeZoneBits(reply.first<kZoneBitsSize>());
      // The exchange is not over though Timer1 is off: the drain keeps
      // requests out.
      DrainReceiveBuffer();
      // Set before the record goes out, so the next reply is measured against the scrambler
      // block's size rather than the zone bits'.
      state_.ReplyThreshold = kAwaitScramblerBlock;
      SendRecord(CommandTable[cmdTimerRead]);
      io_.Timer1.start();
      state_.ProtocolState = psTimerData;
      return;
    case psTimerData:
      if (reply.size() < kScramblerBlockSize) return;
      // The read-back ends here; storing and showing the block is the window's hook.
      state_.ProtocolState = psIdle;
      io_.Timer1.stop();
      if (hooks_.storeScramblerBlock) hooks_.storeScramblerBlock(reply.first<kScramblerBlockSize>());
      return;
    case psScanStartAck:
      if (!ack) return;
      state_.ProtocolState = psScanLine;
      io_.Timer1.start();
      state_.blockCounter = 0;
      // From here on, each reply must hold a whole scan line before the handler acts on it.
      state_.ReplyThreshold = kAwaitScanLine;
      DrainReceiveBuffer();
      SendRecord(CommandTable[cmdScanLine]);
      return;
    case psScanLine:
      // k comes from blockCounter; a count outside the scan's lines is ignored rather than
      // indexing past the window's storage.
      if (reply.size() < kScanLineSize || k < 0 || k >= kScanLines) return;
      io_.Timer1.stop();
      io_.Form6.setPosition(k);
      if (hooks_.storeScanLine) hooks_.storeScanLine(k, reply.first<kScanLineSize>());
      state_.blockCounter = ++k;
      // With kScanLines lines, line k asks for line k + 1 until the last, whose reply ends the
      // scan.
      if (k < kScanLines) {
        io_.Form6.setCaption(CaptionWith(msgScanLine, k));
        io_.Timer1.restart();
        SendRecord(CommandTable[cmdScanLine]);
        return;
      }
      io_.Form6.close();
      io_.Timer1.stop();
      state_.ProtocolState = psIdle;
      // The hook may start the follow-up zone read; the state is already idle, so that request is
      // let in.
      if (hooks_.scanFinished) hooks_.scanFinished();
      return;
    default:
      return;
  }
}
