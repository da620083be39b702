#include <gtest/gtest.h>

#include "platform/application_object.h"

// The platform must be chosen before the application object exists.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
