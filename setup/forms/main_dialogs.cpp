// The settings dialogs opened from the main window's menus.
#include "forms/forms.h"
#include "forms/main.h"
#include "forms/video.h"

void TForm1::Halte1Click() {}

void TForm1::RS2322Click() {}

void TForm1::IPAdresse1Click() {}

void TForm1::Datensenden1Click() {}

void TForm1::POS1Click() {}

// Shown as the user left it: its values are not filled from anything.
void TForm1::Videosignal1Click() { forms.Form10->exec(); }

void TForm1::P1Click() {}
