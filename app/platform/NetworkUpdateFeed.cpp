/*
 * Hands done the refusal from startUpdateRequest at once, or, when the reply finishes, either its
 * failure or the feed read from its body.
 */
#include "platform/NetworkUpdateFeed.h"

#include "platform/UpdateFeedReader.h"
#include "platform/UpdateRequest.h"

#include <QNetworkReply>

namespace vexlo {

void NetworkUpdateFeed::fetchReleases(const QUrl& url, std::function<void(const UpdateFeedResult&)> done) {
  UpdateFailure refusal{};
  QNetworkReply* reply = startUpdateRequest(network_, url, timeout_, refusal);
  if (!reply) {
    done(refusal);
    return;
  }
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    // deleteLater only frees the reply once control returns to the event loop, so reading it below
    // stays valid.
    reply->deleteLater();
    if (std::optional<UpdateFailure> failure = failureOf(*reply)) {
      done(*failure);
    } else {
      done(readUpdateFeed(reply->readAll()));
    }
  });
}

}  // namespace vexlo
