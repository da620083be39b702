// The "Datei" menu of the main window.
#include <QCoreApplication>

#include "device/device_link.h"
#include "files/config_menu.h"
#include "forms/main.h"

// Opening replaces the configuration and the buffers a transfer is using.
void TForm1::oeffnen1Click() {
  if (link().ExchangeInProgress()) return;
  ::oeffnen1Click(state);
  refreshFromModel();
}

void TForm1::Speichernunter1Click() { ::Speichernunter1Click(state); }

// Ends the loop without the main window's close handler (quit() would close
// every window first).
void TForm1::Beenden1Click() { QCoreApplication::exit(0); }
