/*
 * Builds the launcher's fixed-size window: a stretched background picture, two panels each holding
 * one radio button, and the start button. The constructor fills any seam the caller left empty
 * from PlatformInstallSeams, so tests can replace either one. The radio handlers keep exactly one
 * button checked and switch the start button's caption. Button1Click checks the chosen installer
 * under the working directory, starts it through a seam, reports a failure in the chosen language
 * through the other seam, and closes the window either way.
 */
#include "install.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "background_picture.h"
#include "click_radio_button.h"

namespace {

const QString kGermanCaption = QStringLiteral("Installation starten");
const QString kEnglishCaption = QStringLiteral("start installation");
constexpr int kSmallestPixelSize = 8;

QFrame* MakePanel(QWidget* parent, const char* name, QRect where) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(where);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  return panel;
}

QRadioButton* MakeRadioButton(QFrame* panel, const char* name, const QString& caption,
                              QRect where) {
  auto* button = new ClickRadioButton(caption, panel);
  button->setObjectName(name);
  button->setGeometry(where);
  // Qt refuses setChecked(false) on the checked button of an auto-exclusive group. Each button is
  // alone in its panel, so the handlers could not uncheck it unless auto-exclusivity is turned
  // off.
  button->setAutoExclusive(false);
  return button;
}

// The layout was drawn for a font that Linux rarely has; a wider stand-in
// would clip the radio captions, so the window's font shrinks until they fit.
void ShrinkFontToFit(QWidget* form, std::initializer_list<QRadioButton*> buttons) {
  const auto fits = [&] {
    return std::all_of(buttons.begin(), buttons.end(),
                       [](QRadioButton* b) { return b->sizeHint().width() <= b->width(); });
  };
  QFont font = form->font();
  // The size drops 1 px at a time from 11 until both size hints fit or 8 px is reached, so at most
  // three smaller sizes are tried. Setting the form's font reaches the children, which changes
  // their size hints.
  while (!fits() && font.pixelSize() > kSmallestPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
    form->setFont(font);
  }
}

}  // namespace

TForm1::TForm1(InstallSeams seams) : QWidget(nullptr), seams_(std::move(seams)) {
  // PlatformInstallSeams is called only when a seam is missing, and it fills only the missing one.
  if (!seams_.startInstaller || !seams_.showMessage) {
    const InstallSeams platform = PlatformInstallSeams(this);
    if (!seams_.startInstaller) seams_.startInstaller = platform.startInstaller;
    if (!seams_.showMessage) seams_.showMessage = platform.showMessage;
  }
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Velmora"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(472, 253);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  // The label starts 8 px left of the window and is 480 px wide, so it reaches the right edge of
  // the 472 px window and hides the picture's left 8 px.
  Image1->setGeometry(-8, 0, 480, 253);
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap::fromImage(DrawBackgroundPicture()));

  Panel1 = MakePanel(this, "Panel1", QRect(16, 8, 169, 25));
  RadioButton1 = MakeRadioButton(Panel1, "RadioButton1",
                                 QStringLiteral("deutsche Version installieren"),
                                 QRect(8, 5, 157, 17));
  // German starts checked, which matches the German caption Button1 is created with.
  RadioButton1->setChecked(true);
  Panel2 = MakePanel(this, "Panel2", QRect(280, 8, 169, 25));
  RadioButton2 = MakeRadioButton(Panel2, "RadioButton2",
                                 QStringLiteral("install english version"), QRect(8, 5, 145, 17));

  Button1 = new QPushButton(kGermanCaption, this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(176, 220, 121, 25);

  // This must run after both buttons have their geometry, because the fit test compares each size
  // hint with the button's width.
  ShrinkFontToFit(this, {RadioButton1, RadioButton2});

  connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::RadioButton1Click() {
  RadioButton1->setChecked(true);
  RadioButton2->setChecked(false);
  Button1->setText(kGermanCaption);
}

void TForm1::RadioButton2Click() {
  RadioButton1->setChecked(false);
  RadioButton2->setChecked(true);
  Button1->setText(kEnglishCaption);
}

bool TForm1::germanChosen() const { return RadioButton1->isChecked(); }

QString TForm1::ChosenInstaller() const {
  return germanChosen() ? QStringLiteral("deutsch/setup") : QStringLiteral("english/setup");
}

// The installer is looked for before it is started: nothing else on this
// platform would tell the user why the launcher vanished with nothing installed.
void TForm1::Button1Click() {
  // The path is resolved against the process's working directory, not the launcher's own location.
  // For example, "deutsch/setup" under /media/x becomes /media/x/deutsch/setup.
  const QString program = QDir::current().absoluteFilePath(ChosenInstaller());
  const QFileInfo file(program);
  // Short-circuiting means startInstaller is called only for an executable regular file.
  const bool started = file.isFile() && file.isExecutable() && seams_.startInstaller(program);
  if (!started) {
    seams_.showMessage(
        germanChosen()
            ? QStringLiteral("Das Installationsprogramm \"%1\" fehlt oder lässt sich nicht starten.")
                  .arg(program)
            : QStringLiteral("The installer \"%1\" is missing or cannot be started.").arg(program));
  }
  // The window closes whether or not the installer started; the failure message is shown first.
  close();
}

void TForm1::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - frameGeometry().center() + pos());
  QWidget::showEvent(event);
}
