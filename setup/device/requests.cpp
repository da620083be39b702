#include "device/device_link.h"
#include "device/protocol_states.h"
#include "device/service_files.h"
#include "files/config_menu.h"
#include "model/data_sets.h"
#include "model/setup_state.h"

// Programming: the buffers are brought up to date from the model, then the
// image, settings and text blocks go out one per acknowledgement.
void DeviceLink::tt1Click() {
  if (ExchangeInProgress()) return;
  StoreEditedFields(state_);
  if (!OpenPort(msgProgramPortFailed)) return;
  for (Cell& cell : state_.cellPanels)
    if (cell.caption.empty()) cell.caption = " ";
  if (codec_.writeProgramBuffers) codec_.writeProgramBuffers(state_, io_.clock.now());
  if (state_.CursorState.imageLoaded == 0) {
    state_.ui.showMessage(state_.MessageTable[msgNoImage]);
    return;
  }
  state_.ProtocolState = psProgramAck;
  state_.blockCounter = 0;
  io_.Form6.showModeless(268, 0, state_.MessageTable[msgProgramCaption]);
  io_.Timer1.start();
  state_.programPhase = 0;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  DrainReceiveBuffer();
  SendRecord(CommandTable[cmdProgram]);
}

void DeviceLink::Einlesen1Click() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgReadPortFailed)) return;
  state_.ProtocolState = psReadBlock;
  readImage_.fill(0);
  readSettings_.fill(0);
  io_.Timer1.start();
  state_.blockCounter = 0;
  state_.ReplyThreshold = kAwaitBlock;
  io_.cursor.showHourglass();
  state_.Speichernunter1Tag = 1;
  DrainReceiveBuffer();
  io_.Form6.showModeless(268, 0, state_.MessageTable[msgReadCaption]);
  SendRecord(CommandTable[cmdReadImage]);
}

void DeviceLink::JIXInfo1Click() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgPortFailed)) return;
  state_.ProtocolState = psInfoBlock;
  io_.Timer1.start();
  state_.blockCounter = 0;
  state_.ReplyThreshold = kAwaitBlock;
  DrainReceiveBuffer();
  SendRecord(CommandTable[cmdInfo]);
}

// The clock block itself is made when the unit acknowledges, so it carries
// the time of that moment.
void DeviceLink::QVXUhrsetzen1Click() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgClockPortFailed)) return;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  state_.ProtocolState = psClockAck;
  io_.Timer1.start();
  SendRecord(CommandTable[cmdClock]);
}

void DeviceLink::Zeichensatzladen1Click() {
  if (ExchangeInProgress()) return;
  const auto path = state_.ui.openFile(QtNameFilter(state_.OpenDialog3Filter), state_.StartDirectory);
  if (!path || !LoadCharsetFile(*path, state_.CharsetBuffer)) return;
  if (!OpenPort(msgCharsetPortFailed)) return;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  state_.ProtocolState = psCharsetAck;
  io_.Timer1.start();
  state_.blockCounter = 0;
  DrainReceiveBuffer();
  io_.Form6.showModeless(kCharsetSize / kBlockSize, 0, state_.MessageTable[msgCharsetCaption]);
  SendRecord(CommandTable[cmdCharset]);
}

void DeviceLink::Firmware1Click() {
  if (ExchangeInProgress()) return;
  const auto path = state_.ui.openFile(QtNameFilter(state_.OpenDialog4Filter), state_.StartDirectory);
  if (!path || !LoadFirmwareFile(*path, state_.FirmwareBuffer)) return;
  if (!OpenPort(msgFirmwarePortFailed)) return;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  state_.ProtocolState = psFirmwareAck;
  io_.Timer1.start();
  state_.blockCounter = 0;
  DrainReceiveBuffer();
  io_.Form6.showModeless(kFirmwareBufferSize / kBlockSize, 0, state_.MessageTable[msgFirmwareCaption]);
  SendRecord(CommandTable[cmdFirmware]);
}

void DeviceLink::SetAVRFuses1Click() { Button2Click(); }

// No reply is awaited: whatever the unit answers is dropped.
void DeviceLink::Button2Click() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgFusePortFailed)) return;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  state_.ProtocolState = psIdle;
  SendRecord(CommandTable[cmdFuses]);
}

void DeviceLink::SendVideoSettings() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgVideoPortFailed)) return;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  state_.ProtocolState = psVideoAck;
  io_.Timer1.start();
  SendRecord(CommandTable[cmdVideo]);
}

void DeviceLink::StartZoneWrite() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgPortFailed)) return;
  if (hooks_.collectZonesForWrite) hooks_.collectZonesForWrite();
  state_.ProtocolState = psZoneWriteAck;
  io_.Timer1.start();
  state_.blockCounter = 0;
  state_.ReplyThreshold = kAwaitAcknowledgement;
  DrainReceiveBuffer();
  SendRecord(ZoneWriteRecord);
}

void DeviceLink::StartZoneRead() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgPortFailed)) return;
  state_.ProtocolState = psZoneData;
  io_.Timer1.start();
  state_.blockCounter = 0;
  state_.ReplyThreshold = kAwaitZoneBits;
  DrainReceiveBuffer();
  SendRecord(ZoneReadRecord);
}

void DeviceLink::StartPictureScan() {
  if (ExchangeInProgress()) return;
  if (!OpenPort(msgPortFailed)) return;
  state_.ProtocolState = psScanStartAck;
  io_.Timer1.start();
  state_.blockCounter = 0;
  io_.Form6.showModeless(280, 0);
  state_.ReplyThreshold = kAwaitAcknowledgement;
  DrainReceiveBuffer();
  SendRecord(ScanStartRecord);
}
