#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace vexlo {

// Where the updater learns the newest released version: reading the feed is the transport's business.
class UpdateFeed {
 public:
  virtual ~UpdateFeed() = default;
  // Reads the feed at `url`; `done` later receives the newest version it offers, or an empty text when the
  // feed could not be read.
  virtual void fetchLatestVersion(const QUrl& url, std::function<void(const QString& version)> done) = 0;
};

}  // namespace vexlo
