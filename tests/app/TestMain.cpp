#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests need an event loop (watchers, timers) and must never touch the user's own settings or store.
int main(int argc, char** argv) {
  // CTest runs each test as its own process, several at once: a home of their own keeps one test's settings
  // (a skipped update, a window frame) from reaching another.
  const QTemporaryDir home;
  if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication application(argc, argv);
  QCoreApplication::setOrganizationName("VexloTests");
  QCoreApplication::setApplicationName("vexlo_core_tests");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
