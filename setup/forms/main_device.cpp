// The exchanges with the display unit, started from the main window's menus.
#include "device/device_link.h"
#include "files/service_files.h"
#include "forms/main.h"
#include "forms/main_link.h"
#include "model/setup_state.h"

DeviceLink& TForm1::link() {
  if (!mainLink_) mainLink_ = std::make_unique<MainLink>(*this, state, forms);
  return mainLink_->link();
}

TForm1::~TForm1() = default;

void TForm1::RS2321Click() { link().RS2321Click(); }

void TForm1::Einlesen1Click() { link().Einlesen1Click(); }

// Programming gives empty cells a blank, which the grid shows. Once the
// exchange runs, the link has had the window refreshed before its drain.
void TForm1::tt1Click() {
  link().tt1Click();
  if (!link().ExchangeInProgress()) refreshFromModel();
}

void TForm1::QVXUhrsetzen1Click() { link().QVXUhrsetzen1Click(); }

void TForm1::JIXInfo1Click() { link().JIXInfo1Click(); }

// The file is chosen and read here, before the port is opened; the link gets
// the bytes. No dialog opens while an exchange runs.
void TForm1::Zeichensatzladen1Click() {
  if (link().ExchangeInProgress()) return;
  if (ChooseCharsetFile(state)) link().SendCharset(state.CharsetBuffer);
}

void TForm1::Firmware1Click() {
  if (link().ExchangeInProgress()) return;
  if (ChooseFirmwareFile(state)) link().SendFirmware(state.FirmwareBuffer);
}

void TForm1::SetAVRFuses1Click() { link().SetAVRFuses1Click(); }
