/*
 * Start-up form whose constructor shows the main window's status labels and turns on every cell's
 * hint. It then opens the default configuration through Form1's open handler. Form1 must exist
 * first, since it is dereferenced.
 */
#include "forms/init.h"

#include "forms/forms.h"
#include "forms/main.h"
#include "model/setup_state.h"

TForm3::TForm3(SetupState& state, Forms& forms) : state(state), forms(forms) {
  forms.Form3 = this;
  setObjectName("Form3");
  FormCreate();
}

void TForm3::FormCreate() {
  TForm1& form1 = *forms.Form1;
  form1.ShowInterfaceLabels();
  form1.ShowHoldTimeLabels();
  form1.ShowConfigName();
  for (Cell& cell : state.cellPanels) cell.showHint = true;
  // The flag is set before the open handler runs, so that handler sees it.
  state.SilentLoadFlag = 1;
  form1.oeffnen1Click();
}
