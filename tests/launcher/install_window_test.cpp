/*
 * These tests drive the launcher window TForm1 through the two seams it is built with: a starter
 * that records each program path in `started` and answers with `starterSucceeds`, and a message
 * callback that records each text in `messages`. The fixture switches the working directory into a
 * fresh temporary folder before building the form, and the installer tests expect absolute paths
 * under that folder. The parameterised radio tests replay click sequences and check which choice
 * and caption remain. Other tests cover the start and error paths, the window geometry, whether
 * captions fit, and the separately drawn background picture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "background_picture.h"
#include "install.h"

namespace {

// The launcher's window in an empty working directory, with the starter and
// the message box answered and recorded.
class LauncherWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here leaves SetUp early, before the directory change and before `form`
    // exists.
    ASSERT_TRUE(folder.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // The starter reads `starterSucceeds` when it is called, not when it is built, so a test can
    // still change it after SetUp.
    form = std::make_unique<TForm1>(InstallSeams{
        [this](const QString& program) {
          started.push_back(program);
          return starterSucceeds;
        },
        [this](const QString& text) { messages.push_back(text); }});
    form->show();
  }
  void TearDown() override {
    // The form is destroyed first, so it goes while the temporary folder is still the working
    // directory.
    form.reset();
    QDir::setCurrent(previous);
  }

  // Creates missing parent folders, then writes a shell header. Permissions are set after close,
  // so a test can drop the execute bit and leave the file present but not executable.
  void writeInstaller(const QString& relative, QFile::Permissions permissions) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QFileInfo(relative).path()));
    QFile file(folder.filePath(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
  }
  void writeInstaller(const QString& relative) {
    writeInstaller(relative, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QTemporaryDir folder;
  QString previous;
  std::unique_ptr<TForm1> form;
  bool starterSucceeds = true;
  std::vector<QString> started;
  std::vector<QString> messages;
};

struct RadioCase {
  const char* name;
  std::vector<int> clicks;  // 1: the German button, 2: the English one
  bool germanChecked;
  const char* caption;
};

class RadioSequence : public LauncherWindow, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioSequence, LeavesExactlyOneChoiceAndTheCaptionInItsLanguage) {
  // A 1 clicks the German button and any other value clicks the English one.
  for (int button : GetParam().clicks)
    QTest::mouseClick(button == 1 ? form->RadioButton1 : form->RadioButton2, Qt::LeftButton);
  EXPECT_EQ(form->RadioButton1->isChecked(), GetParam().germanChecked);
  EXPECT_EQ(form->RadioButton2->isChecked(), !GetParam().germanChecked);
  EXPECT_EQ(form->Button1->text(), QString::fromUtf8(GetParam().caption));
}

// The last click decides the result. For example, {2, 1, 1, 2} ends on English, and clicking an
// already checked button leaves it checked.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RadioSequence,
    ::testing::Values(RadioCase{"AtStart", {}, true, "Installation starten"},
                      RadioCase{"English", {2}, false, "start installation"},
                      RadioCase{"EnglishThenGerman", {2, 1}, true, "Installation starten"},
                      RadioCase{"CheckedGermanAgain", {1}, true, "Installation starten"},
                      RadioCase{"CheckedEnglishAgain", {2, 2}, false, "start installation"},
                      RadioCase{"BackAndForth", {2, 1, 1, 2}, false, "start installation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherWindow, TheKeyboardCannotUncheckTheCheckedChoiceEither) {
  form->RadioButton1->setFocus();
  // Space on the checked radio button must not clear it, so exactly one choice stays checked.
  QTest::keyClick(form->RadioButton1, Qt::Key_Space);
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_FALSE(form->RadioButton2->isChecked());
}

TEST_F(LauncherWindow, StartsTheChosenInstallerFromTheWorkingDirectoryAndCloses) {
  writeInstaller("english/setup");
  writeInstaller("deutsch/setup");
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  // Both installers exist, and only the English one is started, once, by its absolute path in the
  // working directory.
  EXPECT_EQ(started, std::vector<QString>{folder.filePath("english/setup")});
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(LauncherWindow, StartsTheGermanInstallerWhenNothingWasChosen) {
  writeInstaller("deutsch/setup");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(started, std::vector<QString>{folder.filePath("deutsch/setup")});
  EXPECT_FALSE(form->isVisible());
}

// German is the default choice. The missing file is reported in German with its full path, and the
// window still hides.
TEST_F(LauncherWindow, WithoutTheGermanFolderStartsNothingAndSaysSoInGerman) {
  writeInstaller("english/setup");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(folder.filePath("deutsch/setup")));
  EXPECT_TRUE(messages[0].contains("Installationsprogramm"));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(LauncherWindow, AnInstallerThatIsNotExecutableIsReportedInEnglish) {
  writeInstaller("english/setup", QFile::ReadOwner | QFile::WriteOwner);
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(folder.filePath("english/setup")));
  EXPECT_TRUE(messages[0].startsWith("The installer"));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(LauncherWindow, AFolderInPlaceOfTheInstallerIsReported) {
  // A folder named like the installer is not started, and only the count of messages is checked.
  ASSERT_TRUE(QDir(folder.path()).mkpath("deutsch/setup"));
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(LauncherWindow, AStartThatFailsIsReported) {
  writeInstaller("deutsch/setup");
  starterSucceeds = false;
  // The starter is still called once. Its false answer produces exactly one message naming the
  // path.
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(started.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(folder.filePath("deutsch/setup")));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(LauncherWindow, TheCloseBoxStartsNothing) {
  writeInstaller("deutsch/setup");
  // Closing the window is not a click on Button1, so neither seam is called.
  form->close();
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(LauncherWindow, ShowsTheWholePictureStretchedOverTheClientArea) {
  const QPixmap picture = form->Image1->pixmap();
  EXPECT_EQ(picture.size(), QSize(640, 337));
  EXPECT_TRUE(form->Image1->hasScaledContents());
  // The 640×337 pixmap is scaled to 480×253, which keeps the ratio to within a pixel. Shifted 8
  // pixels left, its right edge at -8 + 480 = 472 meets the form's right edge.
  EXPECT_EQ(form->Image1->geometry(), QRect(-8, 0, 480, 253));
  EXPECT_EQ(form->size(), QSize(472, 253));
}

TEST_F(LauncherWindow, EveryCaptionFitsItsControl) {
  for (QRadioButton* radio : {form->RadioButton1, form->RadioButton2})
    EXPECT_LE(radio->sizeHint().width(), radio->width()) << radio->objectName().toStdString();
  for (const char* caption : {"Installation starten", "start installation"}) {
    // Each caption needs 8 pixels of room beyond its text width.
    EXPECT_LE(form->Button1->fontMetrics().horizontalAdvance(caption) + 8, form->Button1->width())
        << caption;
  }
}

// Depth 24 means no alpha channel. Blue must be more than twice red and green at all four corners.
TEST(BackgroundPicture, IsTwentyFourBitsOnABlueGround) {
  const QImage picture = DrawBackgroundPicture();
  EXPECT_EQ(picture.size(), QSize(640, 337));
  EXPECT_EQ(picture.depth(), 24);
  for (const QPoint corner : {QPoint(0, 0), QPoint(639, 0), QPoint(0, 336), QPoint(639, 336)}) {
    const QColor colour = picture.pixelColor(corner);
    EXPECT_GT(colour.blue(), 2 * colour.red()) << corner.x() << "," << corner.y();
    EXPECT_GT(colour.blue(), 2 * colour.green()) << corner.x() << "," << corner.y();
  }
  // The housing in the middle is grey metal, not ground.
  const QColor middle = picture.pixelColor(320, 168);
  // The point (320, 168) is the centre of the 640×337 picture.
  EXPECT_LT(std::abs(middle.blue() - middle.red()), 40);
}

}  // namespace
