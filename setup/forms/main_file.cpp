// The "Datei" menu of the main window.
#include <QCoreApplication>

#include "forms/main.h"

void TForm1::oeffnen1Click() {}

void TForm1::Speichernunter1Click() {}

// Ends the loop without the main window's close handler (quit() would close
// every window first).
void TForm1::Beenden1Click() { QCoreApplication::exit(0); }
