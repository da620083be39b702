#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app_fixture.h"
#include "forms/forms.h"
#include "pty.h"
#include "scoped_env.h"

// "&Zeichensatz laden" and "&Firmware": the main window asks for the file and
// reads it; the link only sends the bytes.
namespace {

using MainUploads = AppFixture;

std::string Record(const std::string& word) { return "\x1b" + word; }

TEST_F(MainUploads, TheChosenCharacterSetGoesOutAfterItsRecord) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  const ScopedEnv env("QVX_SERIAL_PORT", pty.path().c_str());
  start();
  std::string font(3584, '\0');
  for (size_t i = 0; i < font.size(); ++i) font[i] = static_cast<char>(i % 251);
  writeFile("font.zsz", font);
  int dialogs = 0;
  app->state.ui.openFile = [&](const std::string& filter, const std::string&) {
    ++dialogs;
    EXPECT_EQ(filter, "Zeichensatz (*.zsz)");
    return std::optional<std::string>(folder.filePath("font.zsz").toStdString());
  };
  form1().Zeichensatzladen1Click();
  EXPECT_EQ(dialogs, 1);
  const auto sent = pty.readWhilePumping(15);
  EXPECT_EQ(std::string(sent.begin(), sent.end()), Record("QVXFLASHFONTxx"));
  EXPECT_EQ(app->state.CharsetBuffer[300], 300 % 251);
}

// While an exchange runs no file dialog opens and nothing is sent.
TEST_F(MainUploads, NoFileDialogOpensWhileAnExchangeRuns) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  const ScopedEnv env("QVX_SERIAL_PORT", pty.path().c_str());
  start();
  form1().JIXInfo1Click();
  ASSERT_EQ(pty.readWhilePumping(15).size(), 15u);
  int dialogs = 0;
  app->state.ui.openFile = [&](const std::string&, const std::string&) {
    ++dialogs;
    return std::optional<std::string>();
  };
  form1().Zeichensatzladen1Click();
  form1().Firmware1Click();
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(pty.readWhilePumping(1, 50).empty());
}

}  // namespace
