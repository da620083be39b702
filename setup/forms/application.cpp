#include "forms/application.h"

#include <QApplication>

#include "forms/datasend.h"
#include "forms/felder.h"
#include "forms/haltezeit.h"
#include "forms/info.h"
#include "forms/init.h"
#include "forms/ip.h"
#include "forms/language.h"
#include "forms/main.h"
#include "forms/pos.h"
#include "forms/pos_extd.h"
#include "forms/privacy.h"
#include "forms/progress.h"
#include "forms/schnittstelle.h"
#include "forms/video.h"
#include "platform/qt_seams.h"

JixApplication::JixApplication() { InstallQtSeams(state.ui); }

// Forms go in the reverse order of their creation, before the port and the state.
JixApplication::~JixApplication() {
  while (!owned_.empty()) owned_.pop_back();
}

template <typename Form, typename... Args>
void JixApplication::create(Args&... args) {
  owned_.push_back(std::make_unique<Form>(args...));
}

void JixApplication::CreateForms() {
  // A modeless window such as the progress window may outlive the main
  // window's closing; the main window ends the program itself.
  QApplication::setQuitOnLastWindowClosed(false);
  create<TForm1>(state, forms, Serial1);
  create<TForm2>(state, forms);
  create<TForm4>(state, forms);
  create<TForm5>(state, forms);
  create<TForm6>(state, forms);
  create<TForm7>(state, forms);
  create<TForm8>(state, forms);
  create<TForm9>(state, forms);
  create<TForm14>(state, forms);
  create<TForm3>(state, forms);
  create<TForm10>(state, forms);
  create<TForm11>(state, forms);
  create<TForm12>(state, forms);
  create<TForm13>(state, forms);
}

void JixApplication::ShowMainWindow() { forms.Form1->show(); }

int JixApplication::Run() {
  ShowMainWindow();
  QApplication::exec();
  return 0;
}
