/*
 * Runs a separate probe program, whose path is compiled in as QVX_QT_TEXTS_PROBE, with LANG set
 * per case, and compares the "key=text" lines it prints with the texts expected for that language.
 * Each case gets its own process, so one case's locale cannot leak into another.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {

// Qt's own texts in jix's dialogs come in the desktop's language, as the
// dialogs of a desktop program do; the probe prints them as jix's
// application object leaves them.
struct DesktopLanguageCase {
  const char* name;
  const char* lang;
  QStringList expected;
};

class DesktopLanguage : public ::testing::TestWithParam<DesktopLanguageCase> {};

TEST_P(DesktopLanguage, GivesQtsOwnDialogTexts) {
  const DesktopLanguageCase& c = GetParam();
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Each of these can take precedence over LANG when the language is chosen, so they are removed
  // and LANG alone decides.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
  environment.insert("LANG", c.lang);
  // Lets the probe create its dialogs with no display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(environment);
  probe.start(QVX_QT_TEXTS_PROBE, {});
  ASSERT_TRUE(probe.waitForFinished(60000));
  ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  // SkipEmptyParts drops the empty entry after the final newline.
  const QStringList shown =
      QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(shown, c.expected) << shown.join('\n').toStdString();
}

// "&" marks the mnemonic letter, so it must match exactly; C.UTF-8 stands for a desktop with
// English texts.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopLanguage,
    ::testing::Values(
        DesktopLanguageCase{"German", "de_DE.UTF-8",
                            {"look in=Suchen in:", "file name=Datei&name:",
                             "file type=Dateien des Typs:", "accept=S&peichern", "save=Speichern",
                             "cancel=Abbrechen"}},
        DesktopLanguageCase{"English", "C.UTF-8",
                            {"look in=Look in:", "file name=File &name:",
                             "file type=Files of type:", "accept=&Save", "save=Save",
                             "cancel=Cancel"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
