#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Tests need an event loop (watchers, timers) and must never touch the user's own settings or store.
int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication application(argc, argv);
  QCoreApplication::setOrganizationName("VexloTests");
  QCoreApplication::setApplicationName("vexlo_core_tests");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
