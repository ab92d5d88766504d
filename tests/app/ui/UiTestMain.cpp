#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Real widgets need a QApplication; test mode keeps the user's own settings, store and autostart entries
// out of reach.
int main(int argc, char** argv) {
  // CTest runs each test as its own process, several at once: a home of their own keeps one test's settings
  // (a skipped update, a window frame) from reaching another.
  const QTemporaryDir home;
  if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setOrganizationName("VexloTests");
  QApplication::setApplicationName("vexlo_ui_tests");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
