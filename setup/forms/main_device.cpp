// The exchanges with the display unit, started from the main window's menus.
#include "forms/main.h"

void TForm1::RS2321Click() {}

void TForm1::Einlesen1Click() {}

void TForm1::tt1Click() {}

void TForm1::QVXUhrsetzen1Click() {}

void TForm1::JIXInfo1Click() {}

void TForm1::Zeichensatzladen1Click() {}

void TForm1::Firmware1Click() {}

void TForm1::SetAVRFuses1Click() {}
