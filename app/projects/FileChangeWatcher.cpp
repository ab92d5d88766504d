#include "projects/FileChangeWatcher.h"

#include <QDir>
#include <QFileInfo>

#include <sys/inotify.h>

namespace vexlo {

std::unique_ptr<FileChangeWatcher> FileChangeWatcher::create(const QUrl& url, Callback callback) {
  if (!url.isLocalFile()) return nullptr;
  DirectoryEvents* events = DirectoryEvents::instance();
  if (!events) return nullptr;
  const QFileInfo file(QDir::cleanPath(url.toLocalFile()));  // a package may come with a trailing slash
  if (!QFileInfo(file.absolutePath()).isDir()) return nullptr;
  std::unique_ptr<FileChangeWatcher> watcher(
      new FileChangeWatcher(*events, file.absolutePath(), file.fileName(), std::move(callback)));
  if (!watcher->arm()) return nullptr;
  return watcher;
}

FileChangeWatcher::FileChangeWatcher(DirectoryEvents& events, QString watchedDirectory, QString watchedFileName,
                                     Callback callback)
    : events_(events),
      watchedDirectory_(std::move(watchedDirectory)),
      watchedFileName_(std::move(watchedFileName)),
      callback_(std::move(callback)) {
  latencyTimer_.setSingleShot(true);
  QObject::connect(&latencyTimer_, &QTimer::timeout, &latencyTimer_, [this] { deliver(); });
}

FileChangeWatcher::~FileChangeWatcher() {
  *alive_ = false;
  disarm();
}

bool FileChangeWatcher::arm() {
  disarm();
  for (QString directory = watchedDirectory_;; directory = QFileInfo(directory).path()) {
    registration_ = events_.listen(directory, [this](const DirectoryEvents::Event& event) { handle(event); });
    if (registration_) {
      listenedDirectory_ = directory;
      return true;
    }
    if (directory == QFileInfo(directory).path()) return false;  // not even the root can be watched
  }
}

void FileChangeWatcher::disarm() {
  if (registration_) events_.stop(*registration_);
  registration_.reset();
}

void FileChangeWatcher::handle(const DirectoryEvents::Event& event) {
  const bool atWatchedDirectory = listenedDirectory_ == watchedDirectory_;
  if (event.mask & IN_Q_OVERFLOW) {
    count();  // events were lost; the file may be among them
  } else if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
    // The listened directory went: the file went with it, and watching moves to what is left of the path.
    if (atWatchedDirectory) count();
    arm();
  } else if (atWatchedDirectory) {
    if (event.name == watchedFileName_) count();
  } else if ((event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO))) {
    // A directory on the way back to the watched one appeared: follow it down as far as it exists now.
    const QString appeared = listenedDirectory_ + u'/' + event.name;
    if (watchedDirectory_.startsWith(appeared + u'/') || watchedDirectory_ == appeared) {
      arm();
      if (listenedDirectory_ == watchedDirectory_ && QFileInfo::exists(watchedDirectory_ + u'/' + watchedFileName_))
        count();
    }
  }
}

void FileChangeWatcher::count() {
  ++pendingEvents_;
  if (latencyTimer_.isActive()) return;
  if (!sinceDelivery_.isValid() || sinceDelivery_.elapsed() >= latency) {
    // After the events read with this one, still on this turn of the event loop.
    latencyTimer_.start(0);
  } else {
    latencyTimer_.start(int(latency - sinceDelivery_.elapsed()));
  }
}

void FileChangeWatcher::deliver() {
  sinceDelivery_.start();
  const std::shared_ptr<bool> alive = alive_;
  const Callback callback = callback_;
  for (int remaining = std::exchange(pendingEvents_, 0); remaining > 0 && *alive; --remaining) callback();
}

}  // namespace vexlo
