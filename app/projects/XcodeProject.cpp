#include "projects/XcodeProject.h"

#include "projects/FileChangeWatcher.h"
#include "projects/ProjectLocation.h"

#include <QFileInfo>
#include <QPointer>

namespace vexlo {
namespace {

bool fileExists(const QUrl& url) { return !url.isEmpty() && QFileInfo::exists(url.toLocalFile()); }

}  // namespace

XcodeProject::XcodeProject(const QUuid& uuid, const QString& name, const QDateTime& createdAt,
                           const QUrl& url)
    : attributes_{uuid, name, createdAt, QDateTime(), url, tressloLocation(url)} {
  startWatchers();
}

XcodeProject::XcodeProject(const XcodeProjectAttributes& stored) : attributes_(stored) {}

XcodeProject::~XcodeProject() = default;

void XcodeProject::setName(const QString& name) {
  attributes_.name = name;
  emit attributesChanged();
}

void XcodeProject::setURL(const QUrl& url) {
  attributes_.url = url;
  emit attributesChanged();
}

void XcodeProject::setUpdatedAt(const QDateTime& updatedAt) {
  attributes_.updatedAt = updatedAt;
  // Views come last: one of them may remove the project in response.
  emit attributesChanged();
  emit updatedAtChanged();
}

void XcodeProject::setUpdatedAtToNow() { setUpdatedAt(QDateTime::currentDateTime()); }

bool XcodeProject::projectFileExists() const { return fileExists(attributes_.url); }

bool XcodeProject::tressloFileExists() const { return fileExists(attributes_.tressloURL); }

void XcodeProject::startWatchers() {
  // The callbacks hold the project weakly: a late event must never reach a deleted project.
  const QPointer<XcodeProject> project(this);
  if (!attributes_.url.isEmpty()) {
    watcherURL_ = FileChangeWatcher::create(attributes_.url, [project] {
      if (project) project->setUpdatedAtToNow();
    });
  }
  if (!attributes_.tressloURL.isEmpty()) {
    tressloWatcherURL_ = FileChangeWatcher::create(attributes_.tressloURL, [project] {
      if (project) project->reloadConfig();
    });
  }
}

void XcodeProject::reloadConfig() {
  if (!attributes_.tressloURL.isEmpty()) config_.loadFile(attributes_.tressloURL.toLocalFile());
  setUpdatedAtToNow();
}

void XcodeProject::saveConfig() {
  if (attributes_.tressloURL.isEmpty()) return;
  switch (config_.saveFile(attributes_.tressloURL.toLocalFile())) {
    case Config::SaveResult::saved:
      outsideChangeNotice_.clear();
      setUpdatedAtToNow();
      break;
    case Config::SaveResult::changedOnDisk:
      // Another program wrote the file since the app read it: its text wins, and the user is told.
      outsideChangeNotice_ = QStringLiteral("Vexlo read it again instead of saving your last change.");
      reloadConfig();
      break;
    case Config::SaveResult::unchanged:
    case Config::SaveResult::failed:
    case Config::SaveResult::unreadable:
      break;
  }
}

void XcodeProject::resetConfig() {
  config_.reset();
  setUpdatedAtToNow();
}

void XcodeProject::createTressloFile() {
  if (attributes_.tressloURL.isEmpty()) return;
  const QString path = attributes_.tressloURL.toLocalFile();
  // The file may have appeared since the user was asked; what is there now is the user's, not ours.
  if (QFileInfo::exists(path)) return;
  if (Config().saveFile(path) == Config::SaveResult::saved) setUpdatedAtToNow();
}

}  // namespace vexlo
