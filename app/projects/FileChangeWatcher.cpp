#include "projects/FileChangeWatcher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

namespace vexlo {
namespace {

// Writes count once they are complete (closed after writing), not per write call, so a large save is one
// event; creation, renames, removals and attribute changes count too, as in macOS file event streams.
constexpr uint32_t fileEvents =
    IN_CREATE | IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

}  // namespace

std::unique_ptr<FileChangeWatcher> FileChangeWatcher::create(const QUrl& url, Callback callback) {
  if (!url.isLocalFile()) return nullptr;
  const QFileInfo file(QDir::cleanPath(url.toLocalFile()));  // a package may come with a trailing slash
  const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify < 0) return nullptr;
  std::unique_ptr<FileChangeWatcher> watcher(
      new FileChangeWatcher(inotify, file.absolutePath(), file.fileName(), std::move(callback)));
  if (!watcher->watch(watcher->watchedDirectory_, true)) return nullptr;
  watcher->watchTree(watcher->watchedDirectory_);
  return watcher;
}

FileChangeWatcher::FileChangeWatcher(int inotify, QString watchedDirectory, QString watchedFileName,
                                     Callback callback)
    : inotify_(inotify),
      watchedDirectory_(std::move(watchedDirectory)),
      watchedFileName_(std::move(watchedFileName)),
      callback_(std::move(callback)),
      readable_(inotify, QSocketNotifier::Read) {
  QObject::connect(&readable_, &QSocketNotifier::activated, &readable_, [this] { readEvents(); });
  latencyTimer_.setSingleShot(true);
  QObject::connect(&latencyTimer_, &QTimer::timeout, &latencyTimer_, [this] { deliver(); });
}

FileChangeWatcher::~FileChangeWatcher() {
  *alive_ = false;
  readable_.setEnabled(false);
  ::close(inotify_);
}

bool FileChangeWatcher::watch(const QString& directory, bool followSymbolicLink) {
  const uint32_t mask = fileEvents | IN_ONLYDIR | (followSymbolicLink ? 0 : IN_DONT_FOLLOW);
  const int descriptor = inotify_add_watch(inotify_, QFile::encodeName(directory).constData(), mask);
  if (descriptor < 0) return false;
  directories_.insert(descriptor, directory);
  return true;
}

// Directories the watch limit does not admit stay unwatched; the rest of the tree still reports.
void FileChangeWatcher::watchTree(const QString& directory) {
  QDirIterator subdirectories(directory, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                              QDirIterator::Subdirectories);
  while (subdirectories.hasNext()) watch(subdirectories.next(), false);
}

void FileChangeWatcher::unwatchTree(const QString& directory) {
  const QString prefix = directory + u'/';
  for (auto entry = directories_.begin(); entry != directories_.end();) {
    if (entry.value() == directory || entry.value().startsWith(prefix)) {
      inotify_rm_watch(inotify_, entry.key());
      entry = directories_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void FileChangeWatcher::readEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t length = ::read(inotify_, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t offset = 0; offset < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      offset += ssize_t(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        ++pendingEvents_;  // events were lost; the file may be among them
        continue;
      }
      if (event->mask & IN_IGNORED) {
        directories_.remove(event->wd);
        continue;
      }
      if (event->len == 0) continue;
      const QString name = QFile::decodeName(event->name);
      if (event->mask & IN_ISDIR) {
        const QString path = directories_.value(event->wd) + u'/' + name;
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
          if (watch(path, false)) watchTree(path);
        } else if (event->mask & IN_MOVED_FROM) {
          unwatchTree(path);
        }
      }
      if (name == watchedFileName_) ++pendingEvents_;
    }
  }
  if (pendingEvents_ == 0 || latencyTimer_.isActive()) return;
  if (!sinceDelivery_.isValid() || sinceDelivery_.elapsed() >= latency) {
    deliver();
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
