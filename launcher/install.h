#pragma once

#include <QWidget>

#include "install_seams.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The launcher's one window: German or English, and the button that starts
// that language's installer and ends the launcher.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(InstallSeams seams = {});

  void RadioButton1Click();
  void RadioButton2Click();
  void Button1Click();

  // The installer of the chosen language, relative to the working directory.
  QString ChosenInstaller() const;

  QLabel* Image1;
  QFrame* Panel1;
  QRadioButton* RadioButton1;
  QFrame* Panel2;
  QRadioButton* RadioButton2;
  QPushButton* Button1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool germanChosen() const;

  InstallSeams seams_;
};
