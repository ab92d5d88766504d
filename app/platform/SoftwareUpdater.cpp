#include "platform/SoftwareUpdater.h"

#include "platform/UpdateFeed.h"
#include "platform/UserDefaults.h"

#include <QPointer>
#include <QVersionNumber>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {

const QString SoftwareUpdater::feedURLKey = u"updateFeedURL"_s;

SoftwareUpdater::SoftwareUpdater(UpdateFeed& feed, const QString& currentVersion, QObject* parent)
    : QObject(parent), feed_(feed), currentVersion_(currentVersion) {
  schedule_.setInterval(24h);
  connect(&schedule_, &QTimer::timeout, this, &SoftwareUpdater::checkForUpdatesInBackground);
}

void SoftwareUpdater::setAutomaticallyChecksForUpdates(bool automaticallyChecks) {
  automaticallyChecks_ = automaticallyChecks;
  reschedule();
}

void SoftwareUpdater::setUpdateCheckInterval(std::chrono::milliseconds interval) {
  schedule_.setInterval(interval);
  reschedule();
}

void SoftwareUpdater::start() {
  started_ = true;
  reschedule();
}

void SoftwareUpdater::reschedule() {
  if (started_ && automaticallyChecks_) {
    schedule_.start();
  } else {
    schedule_.stop();
  }
}

void SoftwareUpdater::checkForUpdatesInBackground() { check(false); }

void SoftwareUpdater::checkForUpdates() { check(true); }

void SoftwareUpdater::check(bool userInitiated) {
  const QUrl feedURL(UserDefaults::standard().value(feedURLKey).toString(), QUrl::StrictMode);
  if (!feedURL.isValid() || feedURL.isRelative()) {
    emit checkFailed(userInitiated);
    return;
  }
  feed_.fetchLatestVersion(feedURL, [updater = QPointer(this), userInitiated](const QString& latest) {
    if (!updater) return;
    if (latest.isEmpty()) {
      emit updater->checkFailed(userInitiated);
    } else if (QVersionNumber::fromString(latest).normalized() >
               QVersionNumber::fromString(updater->currentVersion_).normalized()) {  // 1.2.0 is 1.2
      emit updater->updateFound(latest, userInitiated);
    } else {
      emit updater->noUpdateFound(userInitiated);
    }
  });
}

}  // namespace vexlo
