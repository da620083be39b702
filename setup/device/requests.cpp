#include "device/device_link.h"
#include "device/protocol_states.h"
#include "device/transfer_blocks.h"
#include "model/data_sets.h"
#include "model/setup_state.h"

// Every request starts here, so that none can take a stale byte for its reply.
void DeviceLink::StartRequest(const RequestStart& start) {
  if (ExchangeInProgress()) return;
  if (start.beforeOpen && !start.beforeOpen()) return;
  if (!OpenPort(start.portFailed)) return;
  if (start.onceOpen && !start.onceOpen()) return;
  state_.ProtocolState = start.protocolState;
  state_.ReplyThreshold = start.replyThreshold;
  if (start.countsBlocks) state_.blockCounter = 0;
  if (start.awaitsReply) io_.Timer1.start();
  if (start.progressBeforeDrain) ShowProgress(start);
  if (start.drains)
    DrainReceiveBuffer();
  else
    DropReceivedBytes();
  if (!start.progressBeforeDrain) ShowProgress(start);
  SendRecord(start.record);
}

void DeviceLink::ShowProgress(const RequestStart& start) {
  if (start.progressMax == 0) return;
  if (start.progressCaption)
    io_.Form6.showModeless(start.progressMax, 0, state_.MessageTable[*start.progressCaption]);
  else
    io_.Form6.showModeless(start.progressMax, 0);
}

// Programming: the buffers are brought up to date from the model, then the
// image, settings and text blocks go out one per acknowledgement.
void DeviceLink::tt1Click() {
  StartRequest({.record = CommandTable[cmdProgram],
                .protocolState = psProgramAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgProgramPortFailed,
                .progressMax = kProgramBlocks,
                .progressCaption = msgProgramCaption,
                .progressBeforeDrain = true,
                .beforeOpen =
                    [this] {
                      StoreEditedFields(state_);
                      return true;
                    },
                .onceOpen = [this] { return BuildProgramBuffers(); }});
}

// Empty cells go out as blanks. Without a loaded image nothing is sent and
// the port stays open.
bool DeviceLink::BuildProgramBuffers() {
  for (Cell& cell : state_.cellPanels)
    if (cell.caption.empty()) cell.caption.assign(1, ' ');
  if (codec_.writeProgramBuffers) codec_.writeProgramBuffers(state_, io_.clock.now());
  if (hooks_.programBuffersBuilt) hooks_.programBuffersBuilt();
  if (state_.CursorState.imageLoaded == 0) {
    state_.ui.showMessage(state_.MessageTable[msgNoImage]);
    return false;
  }
  state_.programPhase = 0;
  return true;
}

// The next "Speichern unter..." writes an image file from the moment the
// request goes out, whether or not the read-back then completes.
void DeviceLink::Einlesen1Click() {
  StartRequest({.record = CommandTable[cmdReadImage],
                .protocolState = psReadBlock,
                .replyThreshold = kAwaitBlock,
                .portFailed = msgReadPortFailed,
                .progressMax = kProgramBlocks,
                .progressCaption = msgReadCaption,
                .onceOpen = [this] {
                  readImage_.fill(0);
                  readSettings_.fill(0);
                  io_.cursor.showHourglass();
                  state_.Speichernunter1Tag = 1;
                  return true;
                }});
}

void DeviceLink::JIXInfo1Click() {
  StartRequest({.record = CommandTable[cmdInfo],
                .protocolState = psInfoBlock,
                .replyThreshold = kAwaitBlock,
                .portFailed = msgPortFailed});
}

// The clock block itself is made when the unit acknowledges, so it carries
// the time of that moment.
void DeviceLink::QVXUhrsetzen1Click() {
  StartRequest({.record = CommandTable[cmdClock],
                .protocolState = psClockAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgClockPortFailed,
                .countsBlocks = false,
                .drains = false});
}

// The uploads send a copy of the bytes they are given, taken when the
// request is let in.
void DeviceLink::SendCharset(std::span<const uint8_t, kCharsetSize> charset) {
  StartRequest({.record = CommandTable[cmdCharset],
                .protocolState = psCharsetAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgCharsetPortFailed,
                .progressMax = kCharsetBlocks,
                .progressCaption = msgCharsetCaption,
                .beforeOpen = [this, charset] {
                  upload_.assign(charset.begin(), charset.end());
                  return true;
                }});
}

void DeviceLink::SendFirmware(std::span<const uint8_t, kFirmwareBufferSize> firmware) {
  StartRequest({.record = CommandTable[cmdFirmware],
                .protocolState = psFirmwareAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgFirmwarePortFailed,
                .progressMax = kFirmwareBlocks,
                .progressCaption = msgFirmwareCaption,
                .beforeOpen = [this, firmware] {
                  upload_.assign(firmware.begin(), firmware.end());
                  return true;
                }});
}

void DeviceLink::SetAVRFuses1Click() { Button2Click(); }

// No reply is awaited: whatever the unit answers is dropped.
void DeviceLink::Button2Click() {
  StartRequest({.record = CommandTable[cmdFuses],
                .protocolState = psIdle,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgFusePortFailed,
                .awaitsReply = false,
                .countsBlocks = false,
                .drains = false});
}

void DeviceLink::SendVideoSettings() {
  StartRequest({.record = CommandTable[cmdVideo],
                .protocolState = psVideoAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgVideoPortFailed,
                .countsBlocks = false,
                .drains = false});
}

void DeviceLink::StartZoneWrite() {
  StartRequest({.record = ZoneWriteRecord,
                .protocolState = psZoneWriteAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgPortFailed,
                .onceOpen = [this] {
                  if (hooks_.collectZonesForWrite) hooks_.collectZonesForWrite();
                  return true;
                }});
}

void DeviceLink::StartZoneRead() {
  StartRequest({.record = ZoneReadRecord,
                .protocolState = psZoneData,
                .replyThreshold = kAwaitZoneBits,
                .portFailed = msgPortFailed});
}

// The picture scan's window keeps the caption it last had.
void DeviceLink::StartPictureScan() {
  StartRequest({.record = ScanStartRecord,
                .protocolState = psScanStartAck,
                .replyThreshold = kAwaitAcknowledgement,
                .portFailed = msgPortFailed,
                .progressMax = kScanLines});
}
