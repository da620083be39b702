#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>

#include "app_fixture.h"
#include "forms/datasend.h"
#include "forms/forms.h"
#include "forms/haltezeit.h"
#include "forms/ip.h"
#include "forms/pos.h"
#include "forms/pos_extd.h"
#include "forms/schnittstelle.h"
#include "forms/video.h"

// Every caption of the settings dialogs shows whole and no control covers
// another, with the built-in texts and with each shipped language file.
namespace {

// The offscreen platform draws text at a lower resolution than a desktop of
// 96 dots per inch, where a cut-off caption would still seem to fit.
int DesktopTextWidth(const QWidget* widget, const QString& text) {
  QFont font = widget->font();
  font.setPixelSize(qRound(font.pointSizeF() * 96 / 72));
  return QFontMetrics(font).horizontalAdvance(text);
}

QString Caption(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

// What the control needs beside its text (a check box's box, a button's
// margins) plus the text at desktop resolution.
int NeededWidth(const QWidget* widget, const QString& text) {
  return widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text) + DesktopTextWidth(widget, text);
}

class SettingsDialogLayout : public AppFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    const QString language = GetParam();
    if (!language.isEmpty()) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(QVX_SOURCE_DIR "/lang/") + language + "/language.txt",
                              folder.filePath("language.txt")));
    }
    start();
    app->forms.Form8->showNetMaskRow(true);
  }

  std::vector<QDialog*> dialogs() {
    const Forms& f = app->forms;
    return {f.Form4, f.Form5, f.Form8, f.Form9, f.Form10, f.Form11, f.Form12};
  }
};

TEST_P(SettingsDialogLayout, CaptionsShowWholeAndNoControlCoversAnother) {
  for (QDialog* dialog : dialogs()) {
    dialog->show();
    QCoreApplication::processEvents();
    const std::string name = dialog->objectName().toStdString();
    std::vector<QWidget*> shown;
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) shown.push_back(child);
    for (const QWidget* child : shown) {
      const std::string control = name + " " + child->objectName().toStdString();
      EXPECT_TRUE(dialog->rect().contains(child->geometry())) << control;
      const QString caption = Caption(child);
      if (!caption.isEmpty()) {
        EXPECT_GE(child->width(), NeededWidth(child, caption)) << control;
      }
      for (const QWidget* other : shown) {
        if (other == child) continue;
        EXPECT_FALSE(child->geometry().intersects(other->geometry()))
            << control << " covers " << other->objectName().toStdString();
      }
    }
    dialog->hide();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsDialogLayout, ::testing::Values("", "deutsch", "english"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "builtin"); });

}  // namespace
