#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the launcher asks of the world outside its window: starting an
// installer and telling the user something. Tests answer both.
struct InstallSeams {
  // Starts the program at this absolute path, detached, without arguments;
  // false when it could not be started.
  std::function<bool(const QString& program)> startInstaller;
  std::function<void(const QString& text)> showMessage;
};

// The real ones: the program itself is started (no shell, no search on PATH)
// so it outlives the launcher, and messages go to a plain box over owner.
InstallSeams PlatformInstallSeams(QWidget* owner);
