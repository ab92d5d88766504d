#pragma once

#include <QString>

namespace vexlo {

// Starting an application when the user logs in, as an XDG autostart entry: a .desktop file in the
// user's autostart directory.
class LoginItem {
 public:
  enum class Status { notRegistered, enabled };

  LoginItem(const QString& applicationName, const QString& executablePath);
  // This application, started by the program now running.
  static LoginItem mainApplication();

  const QString& entryPath() const { return entryPath_; }

  // Enabled when the entry exists and the desktop has not been told to skip it.
  Status status() const;
  // Each reports whether the entry is now as asked.
  bool registerApplication();
  bool unregisterApplication();

 private:
  QString applicationName_;
  QString executablePath_;
  QString entryPath_;
};

}  // namespace vexlo
