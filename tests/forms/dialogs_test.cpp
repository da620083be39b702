#include <gtest/gtest.h>

#include "app_fixture.h"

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
    for (const auto& owned : app->formsInCreationOrder())
      if (owned->objectName() == name) form = owned.get();
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->windowTitle(), caption) << name;
  }
}
