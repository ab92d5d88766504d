/*
 * Runs update checks for the app. A QTimer fires background checks only while start() has been
 * called and automatic checks are on, and explicit checks skip the timer. Each check takes the
 * feed address from the stored setting or the built-in one and asks the UpdateFeed for releases.
 * It then emits one of three signals, each carrying whether the user asked. The release to offer
 * is chosen by comparing dotted versions with the running version and, for background checks only,
 * with the skipped version kept in UserDefaults.
 */
#include "platform/SoftwareUpdater.h"

#include "platform/UpdateFeed.h"
#include "platform/UserDefaults.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {

const QString SoftwareUpdater::feedURLKey = u"updateFeedURL"_s;
const QString SoftwareUpdater::skippedVersionKey = u"updateSkippedVersion"_s;

SoftwareUpdater::SoftwareUpdater(UpdateFeed& feed, const QString& currentVersion, const QUrl& builtInFeedURL,
                                 QObject* parent)
    : QObject(parent), feed_(feed), currentVersion_(currentVersion), builtInFeedURL_(builtInFeedURL) {
  // The default period is one day. The timer is not started here, so nothing fires until
  // reschedule() sees both flags on.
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

// Every setter and start() end here, so the timer always follows started_ and
// automaticallyChecks_. QTimer::start() restarts a running timer, so a new interval begins a full
// new period.
void SoftwareUpdater::reschedule() {
  if (started_ && automaticallyChecks_) {
    schedule_.start();
  } else {
    schedule_.stop();
  }
}

void SoftwareUpdater::checkForUpdatesInBackground() { check(false); }

void SoftwareUpdater::checkForUpdates() { check(true); }

void SoftwareUpdater::skipVersion(const DottedVersion& version) {
  UserDefaults::standard().setValue(skippedVersionKey, version.text());
}

QUrl SoftwareUpdater::feedURL() const {
  const QVariant stored = UserDefaults::standard().value(feedURLKey);
  // A stored value wins even when it does not parse. The strict QUrl is then invalid and check()
  // reports noFeed rather than falling back to the built-in address.
  return stored.isValid() ? QUrl(stored.toString(), QUrl::StrictMode) : builtInFeedURL_;
}

void SoftwareUpdater::check(bool userInitiated) {
  const QUrl url = feedURL();
  if (!url.isValid() || url.isRelative()) {
    emit checkFailed({UpdateFailure::Kind::noFeed, {}}, userInitiated);
    return;
  }
  // The QPointer lets the callback see that the updater was destroyed before the feed answered;
  // the result is then dropped.
  feed_.fetchReleases(url, [updater = QPointer(this), userInitiated](const UpdateFeedResult& result) {
    if (!updater) return;
    if (const auto* failure = std::get_if<UpdateFailure>(&result)) {
      emit updater->checkFailed(*failure, userInitiated);
    } else if (auto newest = updater->newestOffered(std::get<QList<UpdateRelease>>(result), userInitiated)) {
      emit updater->updateFound(*newest, userInitiated);
    } else {
      emit updater->noUpdateFound(userInitiated);
    }
  });
}

// A version we cannot read counts as the oldest, so any release is newer.
std::optional<UpdateRelease> SoftwareUpdater::newestOffered(const QList<UpdateRelease>& releases,
                                                            bool userInitiated) const {
  const std::optional<DottedVersion> current = DottedVersion::fromString(currentVersion_);
  const std::optional<DottedVersion> skipped =
      DottedVersion::fromString(UserDefaults::standard().value(skippedVersionKey).toString());
  std::optional<UpdateRelease> newest;
  for (const UpdateRelease& release : releases) {
    if (current && release.version <= *current) continue;
    // Example: current 1.2, skipped 1.4, releases 1.3 and 1.4. A background check drops both and
    // finds nothing, while a user check offers 1.4.
    if (!userInitiated && skipped && release.version <= *skipped) continue;
    // Feed order does not matter because the highest version wins. Among equal versions the first
    // one seen is kept.
    if (!newest || release.version > newest->version) newest = release;
  }
  return newest;
}

}  // namespace vexlo
