#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vexlo {

// Gives a test a settings directory of its own process, empty at the start and removed at the end, so
// that test processes running side by side never share a settings file.
class IsolatedSettings {
 public:
  IsolatedSettings() : sharedName_(QCoreApplication::applicationName()) {
    QCoreApplication::setApplicationName(sharedName_ + u'-' +
                                         QString::number(QCoreApplication::applicationPid()));
    removeDirectory();
  }
  ~IsolatedSettings() {
    removeDirectory();
    QCoreApplication::setApplicationName(sharedName_);
  }
  IsolatedSettings(const IsolatedSettings&) = delete;
  IsolatedSettings& operator=(const IsolatedSettings&) = delete;

 private:
  static void removeDirectory() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
  }

  QString sharedName_;
};

}  // namespace vexlo
