#pragma once

#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vexlo {

// The app's one inotify instance: every directory watch of the app shares it, and a directory watched for
// several listeners holds one inotify watch. Events reach the listeners on the thread of the event loop
// that first used it (the main thread). Each listener hears the events of its directory's entries and of
// the directory itself; a lost-events overflow reaches every listener.
class DirectoryEvents : public QObject {
  Q_OBJECT

 public:
  struct Event {
    std::uint32_t mask;  // inotify's IN_* bits
    QString name;        // the entry; empty for the directory itself and for an overflow
  };
  using Listener = std::function<void(const Event&)>;
  struct Registration {
    int watch = -1;
    std::uint64_t id = 0;
  };

  // The shared instance, or null when inotify is unavailable.
  static DirectoryEvents* instance();
  ~DirectoryEvents() override;

  // Starts listening to `directory` (not the tree below it); nothing when it cannot be watched.
  std::optional<Registration> listen(const QString& directory, Listener listener);
  // Stops one listener; the inotify watch goes with its last listener. Safe from within a listener.
  void stop(const Registration& registration);

  // Directories watched now, for tests and diagnostics.
  qsizetype watchCount() const { return listeners_.size(); }

 private:
  explicit DirectoryEvents(int inotify);
  void readEvents();
  void dispatch(int watch, const Event& event);

  int inotify_;
  QSocketNotifier readable_;
  QHash<int, std::vector<std::pair<std::uint64_t, Listener>>> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace vexlo
