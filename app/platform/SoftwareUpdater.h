#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace vexlo {

class UpdateFeed;

// Checks for newer versions of the app. Nothing is asked of the feed before start() or an explicit check;
// once started, and while automatic checks are on, it checks in the background every updateCheckInterval.
// The feed's address is the setting "updateFeedURL"; without one nothing is ever sent.
class SoftwareUpdater : public QObject {
  Q_OBJECT

 public:
  static const QString feedURLKey;

  SoftwareUpdater(UpdateFeed& feed, const QString& currentVersion, QObject* parent = nullptr);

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

 signals:
  void updateFound(const QString& version, bool userInitiated);
  void noUpdateFound(bool userInitiated);
  // No feed address, or the feed could not be read.
  void checkFailed(bool userInitiated);

 private:
  void check(bool userInitiated);
  void reschedule();

  UpdateFeed& feed_;
  QString currentVersion_;
  bool automaticallyChecks_ = true;
  bool started_ = false;
  QTimer schedule_;
};

}  // namespace vexlo
