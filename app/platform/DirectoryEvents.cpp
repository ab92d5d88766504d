#include "platform/DirectoryEvents.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>

namespace vexlo {
namespace {

// Writes count once complete (closed after writing), so a large save is one event; creation, renames,
// removals and attribute changes count too, and the directory's own removal or renaming.
constexpr std::uint32_t watchedEvents = IN_CREATE | IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

DirectoryEvents* DirectoryEvents::instance() {
  // Owned by the application object, so it closes before the event loop's machinery goes.
  static QPointer<DirectoryEvents> shared;
  if (!shared) {
    const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0) return nullptr;
    shared = new DirectoryEvents(inotify);
    shared->setParent(QCoreApplication::instance());
  }
  return shared;
}

DirectoryEvents::DirectoryEvents(int inotify) : inotify_(inotify), readable_(inotify, QSocketNotifier::Read) {
  connect(&readable_, &QSocketNotifier::activated, this, &DirectoryEvents::readEvents);
}

DirectoryEvents::~DirectoryEvents() {
  readable_.setEnabled(false);
  ::close(inotify_);
}

std::optional<DirectoryEvents::Registration> DirectoryEvents::listen(const QString& directory,
                                                                     Listener listener) {
  const int watch = inotify_add_watch(inotify_, QFile::encodeName(directory).constData(), watchedEvents);
  if (watch < 0) return std::nullopt;
  const Registration registration{watch, nextId_++};
  listeners_[watch].emplace_back(registration.id, std::move(listener));
  return registration;
}

void DirectoryEvents::stop(const Registration& registration) {
  const auto found = listeners_.find(registration.watch);
  if (found == listeners_.end()) return;
  std::erase_if(found.value(), [&](const auto& entry) { return entry.first == registration.id; });
  if (!found.value().empty()) return;
  listeners_.erase(found);
  inotify_rm_watch(inotify_, registration.watch);
}

void DirectoryEvents::readEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t length = ::read(inotify_, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t offset = 0; offset < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      offset += ssize_t(sizeof(inotify_event) + event->len);
      const Event delivered{event->mask, event->len ? QFile::decodeName(event->name) : QString()};
      if (event->mask & IN_Q_OVERFLOW) {
        for (const int watch : listeners_.keys()) dispatch(watch, delivered);
        continue;
      }
      dispatch(event->wd, delivered);
      // The kernel dropped the watch (its directory is gone); its listeners were told and re-arm elsewhere.
      if (event->mask & IN_IGNORED) listeners_.remove(event->wd);
    }
  }
}

// A listener may stop itself or others, or start new listeners, while it runs: each id is looked up afresh.
void DirectoryEvents::dispatch(int watch, const Event& event) {
  const auto found = listeners_.constFind(watch);
  if (found == listeners_.constEnd()) return;
  std::vector<std::uint64_t> ids;
  for (const auto& entry : found.value()) ids.push_back(entry.first);
  for (const std::uint64_t id : ids) {
    const auto current = listeners_.constFind(watch);
    if (current == listeners_.constEnd()) return;
    const auto entry = std::ranges::find(current.value(), id, &std::pair<std::uint64_t, Listener>::first);
    if (entry == current.value().end()) continue;
    const Listener listener = entry->second;
    listener(event);
  }
}

}  // namespace vexlo
