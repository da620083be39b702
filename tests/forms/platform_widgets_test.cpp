/*
 * Tests of platform pieces on their own, without AppFixture: TFlatCheckBox's Click signal,
 * TApplication's handling of exceptions thrown while an event is delivered, the progress window
 * TForm6, the serial port dialog TSerExtDlg, and the save dialog reached through UiSeams. All of
 * them use the QApplication object that main creates before the tests run. The serial tests set
 * QVX_SERIAL_PORT so the default port has a known name.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

#include "forms/forms.h"
#include "forms/progress.h"
#include "model/setup_state.h"
#include "model/ui_seams.h"
#include "platform/application_object.h"
#include "platform/flat_check_box.h"
#include "platform/qt_seams.h"
#include "platform/ser_ext_dlg.h"
#include "platform/serial.h"
#include "scoped_env.h"

// Click follows the checked state, not the mouse: it fires on setChecked as well as click, even
// while disabled, and never for a value the box already has.
TEST(FlatCheckBox, ClickFollowsEveryChangeOfStateAndNothingElse) {
  TFlatCheckBox box("Datum");
  QSignalSpy clicks(&box, &TFlatCheckBox::Click);
  box.setChecked(false);
  EXPECT_EQ(clicks.count(), 0);
  box.setChecked(true);
  EXPECT_EQ(clicks.count(), 1);
  box.setChecked(true);
  EXPECT_EQ(clicks.count(), 1);
  box.setEnabled(false);
  box.setChecked(false);
  EXPECT_EQ(clicks.count(), 2);
  box.setEnabled(true);
  box.click();
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_TRUE(box.isChecked());
}

namespace {

// Throws on every User event after counting it, so the test can see how many events were delivered
// despite the throws.
class Throwing : public QObject {
 public:
  int handled = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++handled;
    throw std::runtime_error("Ung\xFCltiger Wert");
  }
};

}  // namespace

// Two events, two throws: handled reaching 2 shows delivery goes on after the first exception, and
// the message bytes reach showException unchanged.
TEST(ApplicationObject, AnExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
  auto* app = qobject_cast<TApplication*>(qApp);
  ASSERT_NE(app, nullptr);
  std::vector<std::string> shown;
  const auto previous = app->showException;
  app->showException = [&](const std::string& message) { shown.push_back(message); };
  Throwing target;
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  // Restored before the checks, so a failing EXPECT cannot leave later tests with a handler that
  // points at this test's local vector.
  app->showException = previous;
  EXPECT_EQ(target.handled, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"Ung\xFCltiger Wert", "Ung\xFCltiger Wert"}));
}

// Building TForm6 registers it in forms.Form6, as the first test checks.
class ProgressForm : public ::testing::Test {
 protected:
  SetupState state;
  Forms forms;
  TForm6 form{state, forms};
};

TEST_F(ProgressForm, IsAModelessWindowWithoutBorderIcons) {
  EXPECT_EQ(forms.Form6, &form);
  EXPECT_EQ(form.windowTitle(), "Programmierung");
  EXPECT_EQ(form.ProgressBar1->objectName(), "ProgressBar1");
  EXPECT_EQ(form.ProgressBar1->minimum(), 0);
  EXPECT_EQ(form.ProgressBar1->maximum(), 268);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
  form.show();
  EXPECT_FALSE(form.isModal());
}

// startAt takes the maximum first and the position second; a second start from 56 must reset both,
// not keep position 200 from the first run.
TEST_F(ProgressForm, ANewStartBeginsAtItsOwnPositionAndMaximum) {
  form.startAt(268, 0);
  form.show();
  form.setPosition(200);
  form.startAt(56, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.ProgressBar1->maximum(), 56);
  EXPECT_EQ(form.ProgressBar1->value(), 0);
}

// reject, which is what Escape calls, leaves the window open; only close hides it.
TEST_F(ProgressForm, EscapeLeavesItOpenButTheTransferClosesIt) {
  form.show();
  form.reject();
  EXPECT_TRUE(form.isVisible());
  form.close();
  EXPECT_FALSE(form.isVisible());
}

class PortDialogForm : public ::testing::Test {
 protected:
  ScopedEnv env{"QVX_SERIAL_PORT", "/dev/pts/42"};
  TSerial serial;
  TSerExtDlg dialog{serial};
};

// Each setting shown by showSettings is read back the same by chosenSettings.
TEST_F(PortDialogForm, ShowsTheSettingsAndReadsThemBack) {
  SerialSettings s;
  s.portName = "/dev/ttyUSB3";
  s.baudRate = 9600;
  s.dataBits = 7;
  s.parity = SerialSettings::Parity::Even;
  s.stopBits = SerialSettings::StopBits::Two;
  s.flow = SerialSettings::Flow::RtsCts;
  dialog.showSettings(s);
  EXPECT_EQ(dialog.PortBox->currentText(), "/dev/ttyUSB3");
  const SerialSettings back = dialog.chosenSettings();
  EXPECT_EQ(back.portName, "/dev/ttyUSB3");
  EXPECT_EQ(back.baudRate, 9600);
  EXPECT_EQ(back.dataBits, 7);
  EXPECT_EQ(back.parity, SerialSettings::Parity::Even);
  EXPECT_EQ(back.stopBits, SerialSettings::StopBits::Two);
  EXPECT_EQ(back.flow, SerialSettings::Flow::RtsCts);
}

// An empty portName means the default port: the box shows the name from QVX_SERIAL_PORT, yet
// reading back gives empty again, so the default stays a default.
TEST_F(PortDialogForm, TheDefaultPortIsShownByNameAndStaysTheDefault) {
  dialog.showSettings(SerialSettings{});
  EXPECT_EQ(dialog.PortBox->currentText(), "/dev/pts/42");
  EXPECT_EQ(dialog.chosenSettings().portName, "");
}

// "fast" is not a number, so chosenSettings keeps the baud rate the dialog was shown with, 57600
// in serial's default settings.
TEST_F(PortDialogForm, AnUnreadableBaudRateKeepsThePreviousOne) {
  dialog.showSettings(serial.settings);
  dialog.BaudBox->setEditText("fast");
  EXPECT_EQ(dialog.chosenSettings().baudRate, 57600);
}

// Execute returns true only when the dialog is accepted, and only then are the edits written into
// serial.settings.
TEST_F(PortDialogForm, ExecuteAppliesOnOkOnly) {
  QTimer::singleShot(0, &dialog, [this] {
    dialog.PortBox->setEditText("/dev/pts/9");
    dialog.reject();
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(serial.settings.portName, "");

  QTimer::singleShot(0, &dialog, [this] {
    dialog.PortBox->setEditText("/dev/pts/9");
    dialog.BaudBox->setEditText("115200");
    dialog.accept();
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(serial.settings.portName, "/dev/pts/9");
  EXPECT_EQ(serial.settings.baudRate, 115200);
}

// "Speichern unter..." replaces a file of the chosen name without asking.
TEST(FileDialogs, SavingOverAnExistingFileAsksNothing) {
  // An existing file of that name is what could make a save dialog ask before replacing it.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("Kasse.qvx");
  QFile existing(path);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  UiSeams ui;
  InstallQtSeams(ui);
  bool asked = false;
  // Looks at the modal window until the dialog has ended, however late it
  // comes up on a loaded machine: says no to a question should one come up,
  // and picks the file until the dialog takes it.
  QTimer user;
  // QPointer becomes null if the dialog is deleted, so the reject after a question never touches a
  // destroyed dialog.
  QPointer<QFileDialog> dialog;
  QObject::connect(&user, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* question = qobject_cast<QMessageBox*>(modal)) {
      asked = true;
      question->reject();
      if (dialog) dialog->reject();
    } else if ((dialog = qobject_cast<QFileDialog*>(modal))) {
      // The dialog leaves its name field as it is while the field has the
      // focus, which it has from the second dialog of a run on.
      if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  // Every 10 ms; the timer runs inside the modal loop that saveFile starts and is stopped once
  // saveFile returns.
  user.start(10);
  const auto chosen = ui.saveFile("QVX-Datei (*.qvx)", dir.path().toStdString(), "");
  user.stop();
  EXPECT_FALSE(asked);
  EXPECT_EQ(chosen, std::optional<std::string>(path.toStdString()));
}
