#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/main.h"

// A whole application started in an empty working directory, with every
// message box answered and recorded.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
  }
  void TearDown() override {
    app.reset();
    QDir::setCurrent(previous);
  }

  void writeFile(const char* name, const std::string& bytes) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // Builds the application with its seams answered, and creates the forms.
  void start() {
    app = std::make_unique<JixApplication>();
    app->state.ui.showMessage = [this](const std::string& text) { messages.push_back(text); };
    app->CreateForms();
  }

  TForm1& form1() { return *app->forms.Form1; }

  QTemporaryDir folder;
  QString previous;
  std::unique_ptr<JixApplication> app;
  std::vector<std::string> messages;
};
