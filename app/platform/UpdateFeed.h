#pragma once

#include "platform/UpdateFailure.h"
#include "platform/UpdateRelease.h"

#include <QUrl>

#include <functional>
#include <variant>

namespace vexlo {

// The releases a feed offers, in feed order, or why they could not be had.
using UpdateFeedResult = std::variant<QList<UpdateRelease>, UpdateFailure>;

// Where the updater learns the released versions: reading the feed is the transport's business.
class UpdateFeed {
 public:
  virtual ~UpdateFeed() = default;
  // Reads the feed at `url`; `done` later receives its releases or the failure.
  virtual void fetchReleases(const QUrl& url, std::function<void(const UpdateFeedResult&)> done) = 0;
};

}  // namespace vexlo
