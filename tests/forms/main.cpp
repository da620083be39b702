#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/application_object.h"

// Widget tests run without a screen; the platform must be chosen before the
// application object exists. Qt's file dialog keeps the folders it visited in
// the user's settings and lists them again when it opens: the tests get
// settings of their own, so that they neither read nor leave any there.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
