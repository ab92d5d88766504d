/*
 * Reads the first line of a local file as the newest version. A remote URL or an unreadable file
 * reports an empty version. done is called before returning.
 */
#include "ui/LocalUpdateFeed.h"

#include <QFile>

namespace vexlo {

void LocalUpdateFeed::fetchLatestVersion(const QUrl& url, std::function<void(const QString& version)> done) {
  QString version;
  if (url.isLocalFile()) {
    QFile file(url.toLocalFile());
    if (file.open(QIODevice::ReadOnly)) version = QString::fromUtf8(file.readLine()).trimmed();
  }
  done(version);
}

}  // namespace vexlo
