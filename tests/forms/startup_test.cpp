/*
 * Starts the application in the fixture's folder and checks what happens at start-up. It covers
 * the order the forms are created in, and where the language.txt message falls against form
 * creation and the showing of the main window. It also checks the silent loading of default.qvx
 * and default.bin, the status labels, and that no form but Form1 is ever shown. Several tests
 * build JixApplication by hand instead of calling start(), so that their showMessage or openFile
 * hooks are in place before CreateForms runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include "app_fixture.h"
#include "files/config_file.h"
#include "files/image_file.h"
#include "forms/forms.h"
#include "platform/flat_check_box.h"

namespace {

// Notes every form that is ever shown, however briefly.
class ShowRecorder : public QObject {
 public:
  // Filtering at the application level catches the Show event of every object, so a form that is
  // shown and hidden again during start-up is still recorded by its object name.
  ShowRecorder() { qApp->installEventFilter(this); }
  ~ShowRecorder() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown.insert(watched->objectName());
    // Returning false lets every event go on to its target unchanged.
    return false;
  }
  QSet<QString> shown;
};

}  // namespace

using Startup = AppFixture;

TEST_F(Startup, CreatesTheFormsInTheirFixedOrder) {
  start();
  QStringList names;
  for (const auto& form : app->formsInCreationOrder()) names << form->objectName();
  EXPECT_EQ(names, QStringList({"Form1", "Form2", "Form4", "Form5", "Form6", "Form7", "Form8",
                                "Form9", "Form14", "Form3", "Form10", "Form11", "Form12",
                                "Form13"}));
}

TEST_F(Startup, MissingLanguageFileIsReportedLastOfTheCreationAndBeforeTheMainWindow) {
  // Built by hand so that the hook below is in place before CreateForms runs.
  app = std::make_unique<JixApplication>();
  bool mainWindowVisible = true;
  int formsExisting = 0;
  app->state.ui.showMessage = [&](const std::string& text) {
    messages.push_back(text);
    const Forms& f = app->forms;
    mainWindowVisible = f.Form1->isVisible();
    // Counts the non-null form pointers at the moment the message appears; 14 means every form
    // already existed when the missing file was reported.
    for (const void* form : {(void*)f.Form1, (void*)f.Form2, (void*)f.Form3, (void*)f.Form4,
                             (void*)f.Form5, (void*)f.Form6, (void*)f.Form7, (void*)f.Form8,
                             (void*)f.Form9, (void*)f.Form10, (void*)f.Form11, (void*)f.Form12,
                             (void*)f.Form13, (void*)f.Form14})
      formsExisting += form != nullptr;
  };
  app->CreateForms();
  app->ShowMainWindow();

  EXPECT_EQ(messages, std::vector<std::string>{"language.txt not found !!!"});
  EXPECT_FALSE(mainWindowVisible);
  EXPECT_EQ(formsExisting, 14);
  // The message comes while Form1 is still hidden, yet ShowMainWindow shows it afterwards.
  EXPECT_TRUE(form1().isVisible());
}

TEST_F(Startup, PresentLanguageFileShowsNoMessage) {
  // The language message depends on the file being present; a single header line is enough to
  // suppress it here.
  writeFile("language.txt", "header\r\n");
  start();
  EXPECT_TRUE(messages.empty());
}

// With the working directory gone, the file is simply not there.
TEST_F(Startup, VanishedWorkingDirectoryCountsAsMissingLanguageFile) {
  ASSERT_TRUE(folder.remove());
  ASSERT_NO_THROW(start());
  EXPECT_EQ(messages, std::vector<std::string>{"language.txt not found !!!"});
}

TEST_F(Startup, ShippedLanguageFileFillsTheMessagesAtStart) {
  QFile::copy(QStringLiteral(QVX_SOURCE_DIR "/lang/english/language.txt"), folder.filePath("language.txt"));
  start();
  EXPECT_TRUE(messages.empty());
  // Every entry of the message table must be filled from the shipped file rather than left empty.
  for (const std::string& text : app->state.MessageTable) EXPECT_FALSE(text.empty());
  EXPECT_FALSE(app->state.UnitMessage.ip.empty());
}

TEST_F(Startup, DefaultConfigurationIsLoadedWithoutADialog) {
  SetupState saved;
  saved.Config.holdTimeData = 9;
  saved.Config.ipAddress = {10, 0, 0, 1};
  saved.Config.dataSetEnabled = {1, 1, 0, 0};
  saved.DeviceImage[0x1B30] = 1;
  saved.DeviceImage[0x1B31] = 1;
  saved.cellPanels[41].caption = "Q";
  writeFile("default.bin", FormatImageFile(saved));
  ASSERT_TRUE(WriteConfigFile(saved, folder.filePath("default.qvx").toStdString()));
  // Counts file dialogs; the hook returns no file, so any dialog would load nothing.
  int dialogs = 0;
  app = std::make_unique<JixApplication>();
  app->state.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
  app->state.ui.openFile = [&](const std::string&, const std::string&) {
    ++dialogs;
    return std::optional<std::string>{};
  };
  app->CreateForms();

  // Both files were found under their default names, so no dialog opened, the flag stayed clear
  // and the saved values reached the main window's labels.
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(app->state.SilentLoadFlag, 0);
  EXPECT_EQ(app->state.ConfigFileName, "default.qvx");
  EXPECT_EQ(app->state.CursorState.imageLoaded, 1);
  EXPECT_EQ(app->state.cellPanels[41].caption, "Q");
  EXPECT_EQ(form1().Label25->text(), "9");
  EXPECT_EQ(form1().Label32->text(), "10.0.0.1");
  EXPECT_TRUE(form1().SpeedButton[1]->isEnabled());
  // Afterwards "Oeffnen" asks for a file again.
  form1().oeffnen1Click();
  EXPECT_EQ(dialogs, 1);
}

TEST_F(Startup, WrongSizedImageShowsAnEmptyMessageBeforeTheLanguageMessage) {
  SetupState saved;
  saved.Config.binName = "small.bin";
  ASSERT_TRUE(WriteConfigFile(saved, folder.filePath("default.qvx").toStdString()));
  // An image file of 100 bytes has the wrong size, so loading reports an empty message ahead of
  // the language message, while the main window is still hidden, and the image counts as not
  // loaded.
  writeFile("small.bin", std::string(100, '\x55'));
  app = std::make_unique<JixApplication>();
  bool mainWindowVisible = true;
  app->state.ui.showMessage = [&](const std::string& text) {
    messages.push_back(text);
    mainWindowVisible = app->forms.Form1->isVisible();
  };
  app->CreateForms();
  EXPECT_EQ(messages, (std::vector<std::string>{"", "language.txt not found !!!"}));
  EXPECT_FALSE(mainWindowVisible);
  EXPECT_EQ(app->state.CursorState.imageLoaded, 0);
}

TEST_F(Startup, OnlyTheMainWindowIsShown) {
  ShowRecorder recorder;
  start();
  app->ShowMainWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(recorder.shown.contains("Form1"));
  for (const auto& form : app->formsInCreationOrder()) {
    // Form1 is the only form expected to appear; every other form must be neither visible now nor
    // ever have received a Show event.
    if (form.get() == static_cast<QWidget*>(app->forms.Form1)) continue;
    EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
    EXPECT_FALSE(recorder.shown.contains(form->objectName())) << form->objectName().toStdString();
  }
}

TEST_F(Startup, StartUpStepsShowTheStatusLabelsAndSwitchTheCellHintsOn) {
  start();
  // ASSERT stops at the first cell whose hint is off, instead of reporting every cell.
  for (const Cell& cell : app->state.cellPanels) ASSERT_TRUE(cell.showHint);
  TForm1& w = form1();
  // These are the texts shown with no saved settings besides the fixture's; the group box title
  // names default.bin.
  EXPECT_EQ(w.Label19->text(), "none");
  EXPECT_EQ(w.Label21->text(), "8 none");
  EXPECT_EQ(w.Label23->text(), "9600");
  EXPECT_EQ(w.Label32->text(), "0.0.0.0");
  EXPECT_EQ(w.Label34->text(), "0");
  EXPECT_EQ(w.Label25->text(), "3");
  EXPECT_EQ(w.Label28->text(), "3");
  EXPECT_EQ(w.GroupBox3->title(), "default.bin ------- ");
  // All 16 lines start with their configuration button and check box disabled.
  for (int line = 0; line < 16; ++line) {
    EXPECT_FALSE(w.CONF[line]->isEnabled()) << line;
    EXPECT_FALSE(w.FlatCheckBox[line]->isEnabled()) << line;
  }
  EXPECT_EQ(app->state.SilentLoadFlag, 0);
}

TEST_F(Startup, StartDirectoryIsTheWorkingDirectory) {
  start();
  EXPECT_EQ(QString::fromStdString(app->state.StartDirectory), QDir::currentPath());
}
