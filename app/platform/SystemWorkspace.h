#pragma once

#include "platform/Workspace.h"

#include <QHash>
#include <QStringList>

namespace vexlo {

// The workspace of a Linux desktop. URLs go to xdg-open, which is what the desktop itself uses, so this
// needs no GUI library. Applications are the current user's processes found through /proc by process name.
class SystemWorkspace : public Workspace {
 public:
  using ProcessNames = QHash<QString, QStringList>;  // bundle identifier -> process names
  // Which processes stand for which bundle identifiers on this system.
  static const ProcessNames& processNames();

  explicit SystemWorkspace(ProcessNames names = processNames()) : names_(std::move(names)) {}

  bool open(const QUrl& url) override;
  QList<RunningApplication> runningApplications(const QString& bundleIdentifier) const override;
  bool forceTerminate(const RunningApplication& application) override;

 private:
  ProcessNames names_;
};

}  // namespace vexlo
