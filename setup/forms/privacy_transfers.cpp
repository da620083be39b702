// The privacy window's three exchanges: "write", "read" and "Picture-Scan",
// and the read that follows every scan.
#include <QTimer>

#include "device/device_link.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "forms/privacy.h"
#include "forms/zone_view.h"
#include "model/setup_state.h"

void TForm14::SpeedButton4Click() { forms.Form1->link().StartZoneWrite(); }

void TForm14::SpeedButton3Click() { forms.Form1->link().StartZoneRead(); }

void TForm14::SpeedButton5Click() { forms.Form1->link().StartPictureScan(); }

// Runs after the receive handler has returned. The link refuses a request
// while another exchange runs (one started in the 200 ms since the scan
// ended), so the timer keeps ticking until the link is free: the scan's
// zones and scrambler settings are fetched late rather than never.
void TForm14::Timer1Timer() {
  if (forms.Form1->link().ExchangeInProgress()) return;
  Timer1->stop();
  SpeedButton3Click();
}

void TForm14::storeZoneBits(std::span<const uint8_t, 210> bits) {
  std::copy(bits.begin(), bits.end(), state.privacy.ZoneBits.begin());
  UnpackZoneBits();
}

void TForm14::storeScramblerBlock(std::span<const uint8_t, 8> block) {
  std::copy(block.begin(), block.end(), state.privacy.ScramblerBlock.begin());
  ShowScramblerSettings();
}

// The picture shows only once its last line has come (scanFinished): a scan
// cut short leaves the lines here without showing them.
void TForm14::storeScanLine(int line, std::span<const uint8_t, 352> bytes) {
  std::copy(bytes.begin(), bytes.end(), state.privacy.ScanPicture[line].begin());
}

// QTimer::start() would restart a running timer; switching on leaves it be.
void TForm14::scanFinished() {
  ShowScanPicture();
  if (!Timer1->isActive()) Timer1->start();
}
