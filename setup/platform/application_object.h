#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

// The application object. Qt's own dialog texts come in the desktop's
// language. An exception that escapes an event handler is shown in a message
// box and the loop goes on; what the handler changed before the exception
// stays changed.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the exception's message (Windows-1252) through showException.
  void ShowException(const std::exception& error);

  std::function<void(const std::string& message)> showException;
};
