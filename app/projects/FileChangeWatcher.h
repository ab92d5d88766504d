#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace vexlo {

// Tells its owner that one file changed, appeared or disappeared. It watches the file's directory and
// the whole tree below it through inotify, not the file itself, so it keeps working for a file that does
// not exist yet or that an editor replaces by renaming a new file over it. Every event whose entry name
// equals the watched file's name counts, at any depth. Events reach the callback on the thread that
// created the watcher through its event loop: the first event after a quiet period at once, later ones
// batched for `latency`. Destroying the watcher stops the events; none arrives afterwards.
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
  FileChangeWatcher(int inotify, QString watchedDirectory, QString watchedFileName, Callback callback);

  bool watch(const QString& directory, bool followSymbolicLink);
  void watchTree(const QString& directory);
  void unwatchTree(const QString& directory);
  void readEvents();
  void deliver();

  int inotify_;
  QString watchedDirectory_;
  QString watchedFileName_;
  Callback callback_;
  QHash<int, QString> directories_;  // inotify watch descriptor -> directory path
  QSocketNotifier readable_;
  QTimer latencyTimer_;
  QElapsedTimer sinceDelivery_;
  int pendingEvents_ = 0;
  // Lets a delivery notice that a callback destroyed the watcher.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vexlo
