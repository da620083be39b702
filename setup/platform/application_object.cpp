/*
 * The Qt application object installs Qt's translations on construction. Any std::exception thrown
 * while an event is delivered goes through showException.
 */
#include "platform/application_object.h"

#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "qt_translations.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  InstallQtTranslations(*this);
  showException = [](const std::string& message) {
    ShowPlainMessage(nullptr, FromAnsi(message));
  };
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
    // The exception is swallowed and the event is reported as not handled, so the loop keeps
    // running.
    return false;
  }
}

void TApplication::ShowException(const std::exception& error) {
  if (showException) showException(error.what());
}
