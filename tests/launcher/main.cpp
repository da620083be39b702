#include <gtest/gtest.h>

#include <QApplication>

// The launcher's window is tested without a screen; the platform must be
// chosen before the application object exists.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
