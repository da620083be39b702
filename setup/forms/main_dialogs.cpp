// The settings dialogs opened from the main window's menus.
#include "forms/main.h"

#include "forms/forms.h"
#include "forms/privacy.h"

void TForm1::Halte1Click() {}

void TForm1::RS2322Click() {}

void TForm1::IPAdresse1Click() {}

void TForm1::Datensenden1Click() {}

void TForm1::POS1Click() {}

void TForm1::Videosignal1Click() {}

void TForm1::P1Click() { forms.Form14->exec(); }
