/*
 * The real platform starter is started from a temporary folder on a shell script that writes its
 * argument count, working directory and whether stdin is a terminal. The test then waits up to 30
 * seconds for that report to appear.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "install_seams.h"

namespace {

// The platform's starter runs the installer itself: no shell between, no
// arguments, the launcher's working directory, and no terminal to read from.
TEST(PlatformStarter, RunsTheProgramItselfWithoutArgumentsInTheWorkingDirectory) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString script = folder.filePath("setup");
  const QString report = folder.filePath("report");
  {
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The report is written to a `.partial` file and then moved into place, so once `report`
    // exists it is complete.
    file.write(QStringLiteral("#!/bin/sh\n"
                              "{ echo \"$#\"; pwd; [ -t 0 ] && echo tty || echo no-tty; }"
                              " > '%1.partial' && mv '%1.partial' '%1'\n")
                   .arg(report)
                   .toUtf8());
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  const bool started = PlatformInstallSeams(nullptr).startInstaller(script);
  // The working directory is restored before the assertion, so a failed start cannot leave it
  // changed.
  QDir::setCurrent(previous);
  ASSERT_TRUE(started);

  // The installer outlives its starter: wait for what it wrote.
  QDeadlineTimer deadline(30000);
  while (!QFile::exists(report) && !deadline.hasExpired()) QTest::qWait(20);
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], "0");
  // Canonical paths are compared so that a symbolic link in the temporary path does not cause a
  // mismatch.
  EXPECT_EQ(QDir(QString::fromLocal8Bit(lines[1])).canonicalPath(),
            QDir(folder.path()).canonicalPath());
  EXPECT_EQ(lines[2], "no-tty");
}

TEST(PlatformStarter, ReportsAProgramThatCannotBeStarted) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A path with no file behind it must make `startInstaller` return false.
  EXPECT_FALSE(PlatformInstallSeams(nullptr).startInstaller(folder.filePath("absent")));
}

}  // namespace
