#pragma once

#include "model/Config.h"
#include "projects/XcodeProjectAttributes.h"
#include "projects/XcodeProjectKind.h"

#include <QObject>

#include <memory>

namespace vexlo {

class FileChangeWatcher;

// One Xcode project or workspace the user added: the stored attributes, and while the app runs its
// editable configuration and the watchers on the project file and on the configuration file.
class XcodeProject : public QObject {
  Q_OBJECT

 public:
  // A new project: its configuration file lies beside the package, and its watchers start at once.
  XcodeProject(const QUuid& uuid, const QString& name, const QDateTime& createdAt, const QUrl& url);
  // A project as the store kept it: no watchers and a default configuration until startWatchers() and
  // reloadConfig().
  explicit XcodeProject(const XcodeProjectAttributes& stored);
  ~XcodeProject() override;

  const XcodeProjectAttributes& attributes() const { return attributes_; }
  const QUuid& uuid() const { return attributes_.uuid; }
  const QString& name() const { return attributes_.name; }
  const QDateTime& createdAt() const { return attributes_.createdAt; }
  const QDateTime& updatedAt() const { return attributes_.updatedAt; }
  const QUrl& url() const { return attributes_.url; }
  const QUrl& tressloURL() const { return attributes_.tressloURL; }

  void setName(const QString& name);
  // The configuration file stays where it was found when the project was added.
  void setURL(const QUrl& url);
  void setUpdatedAt(const QDateTime& updatedAt);
  void setUpdatedAtToNow();

  XcodeProjectKind kind() const { return projectKind(attributes_.url); }
  bool projectFileExists() const;
  bool tressloFileExists() const;

  Config& config() { return config_; }
  const Config& config() const { return config_; }

  const FileChangeWatcher* watcherURL() const { return watcherURL_.get(); }
  const FileChangeWatcher* tressloWatcherURL() const { return tressloWatcherURL_.get(); }

  // Replaces both watchers; a watcher that cannot start leaves its slot empty.
  void startWatchers();

  // Failures are dropped and change nothing. reloadConfig() and resetConfig() always set updatedAt to now,
  // the two writers only when the file was written.
  // Reads the configuration file into config(); a missing or unreadable file leaves config() as it was.
  void reloadConfig();
  // Writes the changed entries of config() to the configuration file, atomically. When the file is not what
  // the app last read or wrote, it is read again instead and outsideChangeNotice() says so.
  void saveConfig();
  // Why the user's last change was not saved; empty once a save succeeds.
  const QString& outsideChangeNotice() const { return outsideChangeNotice_; }
  // Back to the default entries; the file is untouched until the next save.
  void resetConfig();
  // Writes a default configuration file where there is none; config() itself is not changed.
  void createTressloFile();

 signals:
  // Views follow this to refresh whatever they show of the project.
  void updatedAtChanged();
  // Any stored attribute changed; the store writes the record.
  void attributesChanged();

 private:
  XcodeProjectAttributes attributes_;
  Config config_;
  QString outsideChangeNotice_;
  std::unique_ptr<FileChangeWatcher> watcherURL_;
  std::unique_ptr<FileChangeWatcher> tressloWatcherURL_;
};

}  // namespace vexlo
