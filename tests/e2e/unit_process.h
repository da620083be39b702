#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <string>

// How long a test waits for something that comes within milliseconds on an
// idle machine. The waits end as soon as it comes: the margin only keeps a
// machine loaded by the sanitizer suite running beside from failing a test.
constexpr int kPatienceMs = 60000;

// qvx-unitsim as a child process; its first line of output names its terminal.
class UnitProcess {
 public:
  UnitProcess(const QString& program, const QStringList& arguments) {
    process_.start(program, arguments);
    if (!process_.waitForStarted(kPatienceMs)) return;
    QElapsedTimer clock;
    clock.start();
    while (!process_.canReadLine() && clock.elapsed() < kPatienceMs) process_.waitForReadyRead(100);
    path_ = process_.readLine().trimmed().toStdString();
  }
  ~UnitProcess() { stop(); }

  // The unit goes away: its program ends and its terminal closes.
  void stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(kPatienceMs)) process_.kill();
  }
  const std::string& path() const { return path_; }

 private:
  QProcess process_;
  std::string path_;
};

// Processes events until the condition holds or the time is up.
template <typename Condition>
bool PumpUntil(Condition done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}
