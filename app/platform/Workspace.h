#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QUrl>

namespace vexlo {

struct RunningApplication {
  QString bundleIdentifier;
  qint64 processIdentifier = 0;
  QString processName;

  friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// The desktop's services for other applications: opening URLs with their default application, and
// finding and ending running applications by bundle identifier.
class Workspace {
 public:
  virtual ~Workspace() = default;

  // Whether the request could be handed to the desktop.
  virtual bool open(const QUrl& url) = 0;
  // Shows the file in the file manager, selected where the desktop can; by default opens its folder.
  virtual bool revealInFileManager(const QString& path) {
    return open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
  }
  // In a stable order (by process number); none when the application is not running.
  virtual QList<RunningApplication> runningApplications(const QString& bundleIdentifier) const = 0;
  // Ends the application at once, without asking it. Whether it was sent the signal.
  virtual bool forceTerminate(const RunningApplication& application) = 0;
};

}  // namespace vexlo
