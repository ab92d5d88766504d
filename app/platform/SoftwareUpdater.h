#pragma once

#include "platform/UpdateFailure.h"
#include "platform/UpdateRelease.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

namespace vexlo {

class UpdateFeed;

// Checks for newer versions of the app. Nothing is asked of the feed before start() or an explicit check;
// once started, and while automatic checks are on, it checks in the background every updateCheckInterval.
// The feed's address is the setting "updateFeedURL", else the one the app was built with; without either
// nothing is ever sent. A version the user skipped is not offered again by background checks.
class SoftwareUpdater : public QObject {
  Q_OBJECT

 public:
  static const QString feedURLKey;
  static const QString skippedVersionKey;

  SoftwareUpdater(UpdateFeed& feed, const QString& currentVersion, const QUrl& builtInFeedURL = {},
                  QObject* parent = nullptr);

  bool automaticallyChecksForUpdates() const { return automaticallyChecks_; }
  void setAutomaticallyChecksForUpdates(bool automaticallyChecks);
  std::chrono::milliseconds updateCheckInterval() const { return schedule_.intervalAsDuration(); }
  void setUpdateCheckInterval(std::chrono::milliseconds interval);

  void start();
  bool isStarted() const { return started_; }

  // A check the user does not see unless it finds an update.
  void checkForUpdatesInBackground();
  // A check the user asked for: every outcome is reported.
  void checkForUpdates();

  // Background checks stay silent about this version; a newer one is offered again.
  void skipVersion(const DottedVersion& version);

 signals:
  // The newest release above the current version.
  void updateFound(const vexlo::UpdateRelease& release, bool userInitiated);
  void noUpdateFound(bool userInitiated);
  // No feed address, or the feed could not be had or read.
  void checkFailed(const vexlo::UpdateFailure& failure, bool userInitiated);

 private:
  void check(bool userInitiated);
  void reschedule();
  QUrl feedURL() const;
  std::optional<UpdateRelease> newestOffered(const QList<UpdateRelease>& releases, bool userInitiated) const;

  UpdateFeed& feed_;
  QString currentVersion_;
  QUrl builtInFeedURL_;
  bool automaticallyChecks_ = true;
  bool started_ = false;
  QTimer schedule_;
};

}  // namespace vexlo
