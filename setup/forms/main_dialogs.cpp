// The settings dialogs opened from the main window's menus.
#include <QToolButton>

#include "forms/datasend.h"
#include "forms/forms.h"
#include "forms/haltezeit.h"
#include "forms/ip.h"
#include "forms/main.h"
#include "forms/pos.h"
#include "forms/privacy.h"
#include "forms/schnittstelle.h"
#include "forms/video.h"
#include "model/network_dialog.h"
#include "model/pos_dialog.h"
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

// The opener stores, and only after "übernehmen" set the Tag.
void TForm1::IPAdresse1Click() {
  TForm8& dialog = *forms.Form8;
  dialog.showValues(FillNetworkDialog(state.Config));
  dialog.showNetMaskRow(state.netMaskRowVisible);
  dialog.Tag = 0;
  dialog.exec();
  if (dialog.Tag != 1) return;
  StoreNetworkDialog(state, dialog.values(), dialog.netMaskRowShown());
  refreshFromModel();
}

void TForm1::Datensenden1Click() {
  TForm11& dialog = *forms.Form11;
  dialog.showValues(FillSendDataDialog(state.Config));
  dialog.exec();
}

void TForm1::POS1Click() {
  TForm9& dialog = *forms.Form9;
  dialog.Tag = 0;
  dialog.showValues(FillPosDialog(state.PosSettings));
  dialog.SpeedButton3->setEnabled(state.posExtendedButtonEnabled);
  dialog.exec();
  if (dialog.Tag == 1) StorePosDialog(state.PosSettings, dialog.values());
}

// Shown as the user left it: its values are not filled from anything.
void TForm1::Videosignal1Click() { forms.Form10->exec(); }

void TForm1::P1Click() { forms.Form14->exec(); }
