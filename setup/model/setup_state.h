#pragma once

#include <cstdint>
#include <string>

#include "language/message_table.h"
#include "model/config.h"
#include "model/grid.h"
#include "model/privacy_data.h"
#include "model/ui_seams.h"
#include "model/unit_memory.h"

// Everything the setup tool keeps for the life of the process. The windows
// share one instance by reference; every test builds a fresh one.
struct SetupState {
  SetupState();  // the main window's defaults already applied to Config

  jix Config{};
  PosSettingsRecord PosSettings{};
  ::MessageTable MessageTable{};
  UnitMessages UnitMessage{};
  std::string ConfigFileName = "default.bin";
  std::string DerivedBinName;
  int32_t SilentLoadFlag = 0;
  std::string StartDirectory;
  // Tag of Speichernunter1: 1 from a read-back's start until a configuration
  // file is opened; while it is 1 every save also writes the image file, as
  // long as an image is loaded (SavesWriteImageFile).
  int32_t Speichernunter1Tag = 0;
  // Filters of the file dialogs ("description|pattern" pairs): configuration
  // open and save, character set, firmware. The language file may replace them.
  std::string OpenDialog1Filter = "QVX-Datei (*.qvx)|*.qvx";
  std::string SaveDialog1Filter = "QVX-Datei (*.qvx)|*.qvx";
  std::string OpenDialog3Filter = "Zeichensatz (*.zsz)|*.zsz";
  std::string OpenDialog4Filter = "Firmware (*.ldr)|*.ldr";

  // Screen grid and editor
  CellGrid cellPanels{};
  LineControls lineControls{};
  CursorStateRecord CursorState{};
  DragStateRecord DragState{};
  int32_t currentDataSet = 0;     // the Tag of SpeedButton1
  bool dstBoxChecked = true;      // FlatCheckBox19, ticked in the form
  MainLabels labels{};
  // Set by whatever reads an image: TForm9::SpeedButton3 "Extended" follows
  // the point-of-sale extended support flag, TForm8's net-mask row (Label3,
  // FlatEdit6..9) the net-mask marker.
  bool posExtendedButtonEnabled = true;
  bool netMaskRowVisible = false;

  // Unit memory
  DeviceImageBuffer DeviceImage{};
  SettingsBlockBuffer SettingsBlock{};
  TextMaskBuffer TextMask{};
  std::array<uint8_t, 2> PortBytes{};
  std::array<uint8_t, kTransmitBufferSize> TransmitBuffer{};
  std::array<uint8_t, kCharsetSize> CharsetBuffer{};
  std::array<uint8_t, kFirmwareBufferSize> FirmwareBuffer{};

  // Device exchange
  int32_t ProtocolState = 0;
  int32_t ReplyThreshold = 0;
  int32_t blockCounter = 0;     // the Tag of Timer1
  int32_t programPhase = 0;     // the Tag of Serial1: 0 image, 1 settings, 2 text
  bool expertMenuVisible = false;  // Expert1 ("&System"), revealed in the info dialog

  // The privacy window's zones, scan picture and scrambler settings
  PrivacyData privacy{};

  UiSeams ui{};
};
