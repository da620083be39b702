#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/application.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsExecutableFile(const QString& path) {
  const QFileInfo file(path);
  return file.isFile() && file.isExecutable();
}

// An installer run as the launcher runs it: no terminal, no display to put
// a window on; stdout and stderr are kept for the checks.
struct InstallerRun {
  int exitCode = -1;
  QString output;
};

InstallerRun RunInstaller(const QString& installer, const QStringList& arguments,
                          const QString& workingDirectory, const QString& installDirEnv = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QVX_INSTALL_DIR");
  if (!installDirEnv.isEmpty()) environment.insert("QVX_INSTALL_DIR", installDirEnv);
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(workingDirectory);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(installer, arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// The media folder, laid out once by the same install step the README names.
class InstallMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(scratch->isValid());
    QProcess cmake;
    cmake.start(QVX_CMAKE_COMMAND, {"--install", QVX_BINARY_DIR, "--prefix", media()});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
  }
  static void TearDownTestSuite() { scratch.reset(); }

  // Wherever the user puts the media: a name with a space and an umlaut.
  static QString media() { return scratch->filePath(QString::fromUtf8("Medien für jix")); }
  static QString source(const char* relative) {
    return QDir(QVX_SOURCE_DIR).filePath(QString::fromLatin1(relative));
  }

  QTemporaryDir home;

  // The installed tool in its folder, on the offscreen platform, with a port
  // that is not there.
  void StartInstalledTool(QProcess& jix, const QString& target) {
    jix.setWorkingDirectory(target);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QVX_SERIAL_PORT", home.filePath("no-port"));
    jix.setProcessEnvironment(environment);
    jix.start(QDir(target).filePath("jix"), {});
  }

  static std::unique_ptr<QTemporaryDir> scratch;
};

std::unique_ptr<QTemporaryDir> InstallMedia::scratch;

TEST_F(InstallMedia, HoldsTheLauncherBothInstallersAndWhatTheyInstall) {
  for (const char* program : {"quarn", "deutsch/setup", "english/setup", "program/jix"})
    EXPECT_TRUE(IsExecutableFile(QDir(media()).filePath(program))) << program;
  for (const char* language : {"deutsch", "english"}) {
    const QString relative = QString("%1/language.txt").arg(language);
    EXPECT_EQ(ReadAll(QDir(media()).filePath(relative)),
              ReadAll(QDir(QVX_SOURCE_DIR).filePath("lang/" + relative)))
        << language;
  }
}

struct InstallCase {
  const char* name;
  const char* installer;
  bool targetAsArgument;  // otherwise through QVX_INSTALL_DIR
  const char* languageFile;
  const char* saysInstalled;
};

class InstallerChoice : public InstallMedia, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstallerChoice, InstallsTheToolWithItsLanguageFileAndSaysWhere) {
  const QString target = home.filePath("tools/qvx");
  const InstallCase& c = GetParam();
  const InstallerRun run =
      c.targetAsArgument
          ? RunInstaller(QDir(media()).filePath(c.installer), {target}, media())
          : RunInstaller(QDir(media()).filePath(c.installer), {}, media(), target);
  ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(c.saysInstalled)) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(target)) << run.output.toStdString();
  EXPECT_TRUE(IsExecutableFile(QDir(target).filePath("jix")));
  EXPECT_EQ(ReadAll(QDir(target).filePath("jix")), ReadAll(QDir(media()).filePath("program/jix")));
  EXPECT_EQ(ReadAll(QDir(target).filePath("language.txt")), ReadAll(source(c.languageFile)));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InstallerChoice,
    ::testing::Values(InstallCase{"EnglishByArgument", "english/setup", true,
                                  "lang/english/language.txt", "was installed in"},
                      InstallCase{"GermanByEnvironment", "deutsch/setup", false,
                                  "lang/deutsch/language.txt", "wurde installiert in"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallMedia, WithoutAnyChoiceInstallsUnderTheHomeFolder) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QVX_INSTALL_DIR");
  environment.insert("HOME", home.path());
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(media());
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(QDir(media()).filePath("english/setup"), {});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_TRUE(IsExecutableFile(home.filePath("qvx-velmora/jix")));
}

TEST_F(InstallMedia, ReinstallingInTheOtherLanguageKeepsTheUsersFiles) {
  const QString target = home.filePath("qvx");
  ASSERT_EQ(RunInstaller(QDir(media()).filePath("deutsch/setup"), {target}, media()).exitCode, 0);
  {
    QFile own(QDir(target).filePath("default.qvx"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine\n");
  }
  ASSERT_EQ(RunInstaller(QDir(media()).filePath("english/setup"), {target}, media()).exitCode, 0);
  EXPECT_EQ(ReadAll(QDir(target).filePath("language.txt")),
            ReadAll(source("lang/english/language.txt")));
  EXPECT_EQ(ReadAll(QDir(target).filePath("default.qvx")), "mine\n");
  EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Writing into a program file that is running fails on Linux; the installer
// must replace it instead and leave the running tool alone.
TEST_F(InstallMedia, ReinstallingWhileTheToolRunsReplacesIt) {
  const QString target = home.filePath("qvx");
  ASSERT_EQ(RunInstaller(QDir(media()).filePath("deutsch/setup"), {target}, media()).exitCode, 0);
  QProcess jix;
  StartInstalledTool(jix, target);
  ASSERT_TRUE(jix.waitForStarted(30000));

  const InstallerRun run = RunInstaller(QDir(media()).filePath("english/setup"), {target}, media());
  EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
  EXPECT_EQ(jix.state(), QProcess::Running);
  EXPECT_TRUE(IsExecutableFile(QDir(target).filePath("jix")));
  EXPECT_EQ(ReadAll(QDir(target).filePath("language.txt")),
            ReadAll(source("lang/english/language.txt")));
  jix.terminate();
  if (!jix.waitForFinished(10000)) jix.kill();
}

TEST_F(InstallMedia, AFolderThatCannotBeCreatedIsReportedAsAFailure) {
  const QString blocker = home.filePath("file");
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString target = blocker + "/qvx";
  const InstallerRun run = RunInstaller(QDir(media()).filePath("english/setup"), {target}, media());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.output.contains("Installation failed")) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(target)) << run.output.toStdString();
}

// Places the tool cannot go, each reported with the path that failed and
// none claimed as done. /proc stands for a folder without write permission:
// it refuses even root, who ignores permission bits.
struct RefusedCase {
  const char* name;
  const char* target;     // under the test's home folder unless absolute
  const char* blocker;    // made there before the run: "f" a file, "d" a folder
  const char* blockerAt;  // relative to the home folder
  const char* reported;   // relative to the home folder unless absolute
};

class RefusedTarget : public InstallMedia, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTarget, IsReportedAsAFailureNamingThePath) {
  const RefusedCase& c = GetParam();
  const auto inHome = [&](const char* path) {
    return QDir::isAbsolutePath(path) ? QString(path) : home.filePath(path);
  };
  if (*c.blockerAt) {
    if (*c.blocker == 'd') {
      ASSERT_TRUE(QDir().mkpath(home.filePath(c.blockerAt)));
    } else {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(home.filePath(c.blockerAt)).path()));
      QFile file(home.filePath(c.blockerAt));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  const InstallerRun run =
      RunInstaller(QDir(media()).filePath("english/setup"), {inHome(c.target)}, media());
  EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains("Installation failed")) << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(inHome(c.reported))) << run.output.toStdString();
  EXPECT_FALSE(run.output.contains("was installed")) << run.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Places, RefusedTarget,
    ::testing::Values(
        RefusedCase{"TargetIsAFile", "file", "f", "file", "file"},
        RefusedCase{"UnderAFile", "file/qvx", "f", "file", "file/qvx"},
        RefusedCase{"FolderNotCreatable", "/proc/qvx-velmora", "", "", "/proc/qvx-velmora"},
        RefusedCase{"FolderNotWritable", "/proc", "", "", "/proc/jix"},
        RefusedCase{"FolderInPlaceOfTheTool", "qvx", "d", "qvx/jix", "qvx/jix"},
        RefusedCase{"FolderInPlaceOfTheLanguageFile", "qvx", "d", "qvx/language.txt",
                    "qvx/language.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallMedia, AFolderInPlaceOfTheLanguageFileLeavesTheToolAlone) {
  const QString target = home.filePath("qvx");
  ASSERT_TRUE(QDir().mkpath(QDir(target).filePath("language.txt")));
  EXPECT_EQ(RunInstaller(QDir(media()).filePath("deutsch/setup"), {target}, media()).exitCode, 1);
  EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath("jix")));
}

// Folder names as users give them; the start command the installer shows
// must lead a shell to the installed tool.
struct FolderNameCase {
  const char* name;
  const char* target;  // relative to the installer's working directory
};

class FolderName : public InstallMedia, public ::testing::WithParamInterface<FolderNameCase> {};

TEST_P(FolderName, TheToolLandsThereAndTheShownCommandFindsIt) {
  const QString target = home.filePath(QString::fromUtf8(GetParam().target));
  const InstallerRun run = RunInstaller(QDir(media()).filePath("english/setup"),
                                        {QString::fromUtf8(GetParam().target)}, home.path());
  ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
  EXPECT_TRUE(IsExecutableFile(QDir(target).filePath("jix")));

  const QString lead = QStringLiteral("Start it with: ");
  const qsizetype at = run.output.indexOf(lead);
  ASSERT_GE(at, 0) << run.output.toStdString();
  QString command = run.output.mid(at + lead.size()).section('\n', 0, 0);
  ASSERT_TRUE(command.endsWith(" && ./jix")) << command.toStdString();
  command.replace(command.size() - 5, 5, QStringLiteral("test -x ./jix && pwd"));
  QProcess shell;
  shell.start("/bin/sh", {"-c", command});
  ASSERT_TRUE(shell.waitForFinished(30000));
  EXPECT_EQ(shell.exitCode(), 0) << command.toStdString();
  EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).trimmed(),
            QDir(target).canonicalPath());
}

INSTANTIATE_TEST_SUITE_P(
    Names, FolderName,
    ::testing::Values(FolderNameCase{"SpacesAndUmlauts", "Mein Ördner/jix für alle"},
                      FolderNameCase{"Quote", "o'brien's tools"},
                      FolderNameCase{"Dash", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallMedia, AnInstallerWithoutTheToolBesideItSaysWhatIsMissing) {
  QTemporaryDir copy;
  ASSERT_TRUE(QDir().mkpath(copy.filePath("english")));
  ASSERT_TRUE(QFile::copy(QDir(media()).filePath("english/setup"), copy.filePath("english/setup")));
  const InstallerRun run =
      RunInstaller(copy.filePath("english/setup"), {home.filePath("qvx")}, copy.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.output.contains(copy.filePath("program/jix"))) << run.output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home.filePath("qvx/language.txt")));
}

// A PATH that holds only the few tools the installer needs, each linked to the
// real one: no desktop helper (zenity, kdialog, xmessage) is within reach.
QString BareToolFolder(const QString& bin) {
  if (!QDir().mkpath(bin)) return {};
  for (const char* tool : {"dirname", "cp", "chmod", "mv", "rm", "mkdir", "sed"}) {
    const QString real = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (real.isEmpty() || !QFile::link(real, QDir(bin).filePath(tool))) return {};
  }
  return bin;
}

// What the message program recorded in place of showing its box: the
// header lines by name, and the text after the empty line.
struct RecordedBox {
  QMap<QString, QString> header;
  QString text;
};

std::optional<RecordedBox> ReadRecordedBox(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString record = QString::fromUtf8(file.readAll());
  const qsizetype gap = record.indexOf(QStringLiteral("\n\n"));
  if (gap < 0) return std::nullopt;
  RecordedBox box;
  for (const QString& line : record.left(gap).split('\n'))
    box.header.insert(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
  box.text = record.mid(gap + 2);
  return box;
}

// Started from the launcher on a desktop, an installer has no terminal; its
// word reaches the user in the media's own message window, with nothing of
// the desktop's but the display. The message program runs on the offscreen
// platform and records what it would show.
struct DesktopCase {
  const char* name;
  const char* installer;
  const char* displayVariable;  // "" for none
  bool blocked;                 // the target is a file, so the installation fails
  const char* icon;             // "" when no window is expected
  const char* saysFirst;
  const char* saysAfterTarget;  // %1 stands for the target again
};

class DesktopWord : public InstallMedia, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(DesktopWord, ReachesTheUserThroughTheMessageProgram) {
  const DesktopCase& c = GetParam();
  const QString bin = BareToolFolder(home.filePath("bin"));
  ASSERT_FALSE(bin.isEmpty());
  const QString target = home.filePath(QString::fromUtf8("Mein Ördner/jix für alle"));
  if (c.blocked) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString recorded = home.filePath("shown");

  QProcess process;
  QProcessEnvironment environment;
  environment.insert("PATH", bin);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QVX_MESSAGE_RECORD", recorded);
  if (*c.displayVariable) environment.insert(c.displayVariable, ":97");
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(media());
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(QDir(media()).filePath(c.installer), {target});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), c.blocked ? 1 : 0) << process.readAllStandardError().toStdString();

  const std::optional<RecordedBox> box = ReadRecordedBox(recorded);
  if (!*c.icon) {
    EXPECT_FALSE(QFileInfo::exists(recorded));
    return;
  }
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->header.value("icon"), c.icon);
  EXPECT_EQ(box->header.value("title"), "Setup");
  EXPECT_EQ(box->header.value("format"), "plain");
  EXPECT_EQ(box->header.value("selectable"), "yes");
  EXPECT_EQ(box->header.value("buttons"), "OK");
  const QString expected = QString::fromUtf8(c.saysFirst) + ' ' + target +
                           QString::fromUtf8(c.saysAfterTarget).replace("%1", target);
  EXPECT_EQ(box->text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopWord,
    ::testing::Values(
        DesktopCase{"GermanSuccessOnX11", "deutsch/setup", "DISPLAY", false, "information",
                    "jix (deutsch) wurde installiert in:",
                    "\nStarten mit: cd '%1' && ./jix"},
        DesktopCase{"GermanFailureOnWayland", "deutsch/setup", "WAYLAND_DISPLAY", true, "critical",
                    "Installation fehlgeschlagen: Dieser Ordner lässt sich nicht anlegen oder "
                    "öffnen:",
                    ""},
        DesktopCase{"EnglishFailureOnX11", "english/setup", "DISPLAY", true, "critical",
                    "Installation failed: this folder cannot be created or opened:", ""},
        DesktopCase{"NoDesktop", "english/setup", "", false, "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// In a terminal the installer's word is its output there, and no window opens
// even on a desktop.
TEST_F(InstallMedia, InATerminalTheWordStaysInTheTerminal) {
  int master = -1;
  int slave = -1;
  char name[256] = {};
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  const QString recorded = home.filePath("shown");
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", ":97");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QVX_MESSAGE_RECORD", recorded);
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(media());
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QString::fromLocal8Bit(name));
  process.start(QDir(media()).filePath("english/setup"), {home.filePath("qvx")});
  const bool finished = process.waitForFinished(60000);
  QByteArray terminal;
  char chunk[4096];
  pollfd waiting{master, POLLIN, 0};
  while (poll(&waiting, 1, 0) > 0) {
    const ssize_t n = read(master, chunk, sizeof chunk);
    if (n <= 0) break;
    terminal.append(chunk, n);
  }
  close(slave);
  close(master);
  ASSERT_TRUE(finished);
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_TRUE(terminal.contains("was installed in")) << terminal.toStdString();
  EXPECT_FALSE(QFileInfo::exists(recorded));
}

// The message program shows its text as given: a text that looks like one of
// Qt's options is no option, and a call it does not know is refused.
struct MessageCallCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  const char* icon;  // "" when nothing is shown
};

class MessageCall : public InstallMedia, public ::testing::WithParamInterface<MessageCallCase> {};

TEST_P(MessageCall, ShowsWhatItIsGivenOrRefuses) {
  const MessageCallCase& c = GetParam();
  const QString recorded = home.filePath("shown");
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QVX_MESSAGE_RECORD", recorded);
  process.setProcessEnvironment(environment);
  process.start(QDir(media()).filePath("qvx-message"), c.arguments);
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), c.exitCode) << process.readAllStandardError().toStdString();
  const std::optional<RecordedBox> box = ReadRecordedBox(recorded);
  if (!*c.icon) {
    EXPECT_FALSE(box.has_value());
    return;
  }
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->header.value("icon"), c.icon);
  EXPECT_EQ(box->text, c.arguments.last());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, MessageCall,
    ::testing::Values(
        MessageCallCase{"TextLikeAQtOption", {"info", "-style"}, 0, "information"},
        MessageCallCase{"MarkupShownAsItIs", {"error", "<b>a</b> & b\n<i>c</i>"}, 0, "critical"},
        MessageCallCase{"UnknownKind", {"warning", "text"}, 2, ""},
        MessageCallCase{"NoText", {"info"}, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole road once: media laid out, the English installer run, the
// installed tool started in its folder.
TEST_F(InstallMedia, TheInstalledToolStartsInEnglish) {
  const QString target = home.filePath("qvx");
  ASSERT_EQ(RunInstaller(QDir(media()).filePath("english/setup"), {target}, media()).exitCode, 0);

  QProcess jix;
  StartInstalledTool(jix, target);
  ASSERT_TRUE(jix.waitForStarted(30000));
  // It keeps running until it is told to end; a tool that could not start
  // would be gone.
  EXPECT_FALSE(jix.waitForFinished(1500)) << jix.readAllStandardError().toStdString();
  jix.terminate();
  if (!jix.waitForFinished(10000)) jix.kill();

  // What that tool read in its folder, looked at from inside: the English
  // messages, and no complaint about a missing language file.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(target));
  std::vector<std::string> messages;
  {
    JixApplication app;
    app.state.ui.showMessage = [&](const std::string& text) { messages.push_back(text); };
    app.CreateForms();
    EXPECT_EQ(app.state.MessageTable[0],
              "The serial port could not be opened with the new settings. Choose another port or "
              "close the program using it.");
  }
  QDir::setCurrent(previous);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
