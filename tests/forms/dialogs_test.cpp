/*
 * Checks two things on a started application. Each dialog, found by object name among the forms in
 * creation order, must carry its expected window caption. In the info dialog, only Shift+F12 makes
 * the Expert1 menu visible, and closing the dialog leaves it shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app_fixture.h"
#include "forms/forms.h"
#include "forms/info.h"

using Dialogs = AppFixture;

TEST_F(Dialogs, EveryDialogCarriesItsNameAndCaption) {
  start();
  const std::pair<const char*, const char*> captions[] = {
      {"Form2", "Felder"},       {"Form4", "Haltezeiten"},  {"Form5", "VQ - Schnittstelle"},
      {"Form6", "Programmierung"}, {"Form7", "VQ - Info"}, {"Form8", "IP Adresse"},
      {"Form9", "POS"},          {"Form14", "Privacy Zone"}, {"Form10", "Videosignal"},
      {"Form11", "Daten senden"}, {"Form12", "POS Extended"},
  };
  for (const auto& [name, caption] : captions) {
    QWidget* form = nullptr;
    // The last form with a matching name wins. A name missing from the list fails with that name.
    for (const auto& owned : app->formsInCreationOrder())
      if (owned->objectName() == name) form = owned.get();
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->windowTitle(), caption) << name;
  }
}

TEST_F(Dialogs, OnlyTheDesignatedKeyInTheInfoDialogRevealsTheSystemMenu) {
  start();
  TForm7& info = *app->forms.Form7;
  info.show();
  QAction* system = form1().Expert1->menuAction();
  for (int key : {Qt::Key_F11, Qt::Key_A, Qt::Key_Escape}) {
    QTest::keyClick(info.Button1, static_cast<Qt::Key>(key));
    EXPECT_FALSE(system->isVisible()) << key;
  }
  // The same key also changes Label2 to a row of dashes, which is checked next.
  QTest::keyClick(info.Button1, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(system->isVisible());
  EXPECT_EQ(info.Label2->text(), "----------------------");
  info.Button1->click();
  EXPECT_FALSE(info.isVisible());
  EXPECT_TRUE(system->isVisible());
}
