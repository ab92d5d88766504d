#pragma once

#include "platform/UpdateFeed.h"

namespace vexlo {

// An update feed read from a local file whose first line is the newest version. The app links no network
// library; a feed on a web server needs a transport of its own.
class LocalUpdateFeed : public UpdateFeed {
 public:
  void fetchLatestVersion(const QUrl& url, std::function<void(const QString& version)> done) override;
};

}  // namespace vexlo
