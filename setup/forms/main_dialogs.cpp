// The settings dialogs opened from the main window's menus.
#include "forms/datasend.h"
#include "forms/forms.h"
#include "forms/haltezeit.h"
#include "forms/main.h"
#include "forms/schnittstelle.h"
#include "model/setup_state.h"

// The labels are refreshed whichever button closed the dialog.
void TForm1::Halte1Click() {
  TForm4& dialog = *forms.Form4;
  dialog.showValues(FillHoldTimesDialog(state.Config));
  dialog.exec();
  ShowHoldTimeLabels();
}

void TForm1::RS2322Click() {
  TForm5& dialog = *forms.Form5;
  dialog.showValues(FillInterfaceDialog(state.Config));
  dialog.exec();
  ShowInterfaceLabels();
}

void TForm1::IPAdresse1Click() {}

void TForm1::Datensenden1Click() {
  TForm11& dialog = *forms.Form11;
  dialog.showValues(FillSendDataDialog(state.Config));
  dialog.exec();
}

void TForm1::POS1Click() {}

void TForm1::Videosignal1Click() {}

void TForm1::P1Click() {}
