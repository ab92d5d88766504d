#pragma once

#include "platform/DirectoryEvents.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vexlo {

// Tells its owner that one file changed, appeared or disappeared. It watches the directory that holds the
// file, not the file itself, so it keeps working for a file that does not exist yet or that an editor
// replaces by renaming a new file over it; entries deeper in the tree do not count. When that directory is
// removed or renamed the watcher waits on its nearest existing ancestor and re-arms once it is back. The
// watch is one of the app's shared inotify instance (DirectoryEvents). Events reach the callback through
// the event loop: the first event after a quiet period at once, later ones batched for `latency`.
// Destroying the watcher stops the events; none arrives afterwards.
class FileChangeWatcher {
 public:
  using Callback = std::function<void()>;
  static constexpr int latency = 200;  // milliseconds

  // Nothing when the directory cannot be watched (for example it does not exist).
  static std::unique_ptr<FileChangeWatcher> create(const QUrl& url, Callback callback);
  ~FileChangeWatcher();
  FileChangeWatcher(const FileChangeWatcher&) = delete;
  FileChangeWatcher& operator=(const FileChangeWatcher&) = delete;

  const QString& watchedFileName() const { return watchedFileName_; }
  const QString& watchedDirectory() const { return watchedDirectory_; }

 private:
  FileChangeWatcher(DirectoryEvents& events, QString watchedDirectory, QString watchedFileName,
                    Callback callback);

  // Listens on the watched directory, or while it is missing on its nearest existing ancestor.
  bool arm();
  void disarm();
  void handle(const DirectoryEvents::Event& event);
  void count();
  void deliver();

  DirectoryEvents& events_;
  QString watchedDirectory_;
  QString watchedFileName_;
  Callback callback_;
  QString listenedDirectory_;
  std::optional<DirectoryEvents::Registration> registration_;
  QTimer latencyTimer_;
  QElapsedTimer sinceDelivery_;
  int pendingEvents_ = 0;
  // Lets a delivery notice that a callback destroyed the watcher.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vexlo
