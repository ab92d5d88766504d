/*
 * Derives names and sibling paths from a project package URL; cleanPath strips a trailing slash,
 * so /a/App/App.xcodeproj/ still yields App.xcodeproj rather than an empty name.
 */
#include "projects/ProjectLocation.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

QFileInfo packageFile(const QUrl& url) { return QFileInfo(QDir::cleanPath(url.toLocalFile())); }

}  // namespace

QString lastPathComponent(const QUrl& url) { return packageFile(url).fileName(); }

QUrl tressloLocation(const QUrl& projectURL) {
  if (projectURL.isEmpty()) return {};
  return QUrl::fromLocalFile(packageFile(projectURL).dir().filePath(u".tresslo"_s));
}

}  // namespace vexlo
