/*
 * Declares an UpdateFeed that fetches releases with its own QNetworkAccessManager and a request
 * timeout, thirty seconds unless given.
 */
#pragma once

#include "platform/UpdateFeed.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace vexlo {

// The update feed read over the network.
class NetworkUpdateFeed : public UpdateFeed {
 public:
  explicit NetworkUpdateFeed(std::chrono::milliseconds timeout = std::chrono::seconds(30)) : timeout_(timeout) {}

  void fetchReleases(const QUrl& url, std::function<void(const UpdateFeedResult&)> done) override;

 private:
  QNetworkAccessManager network_;
  std::chrono::milliseconds timeout_;
};

}  // namespace vexlo
