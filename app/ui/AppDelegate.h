#pragma once

#include "platform/AnalyticsClient.h"
#include "platform/NetworkUpdateFeed.h"

#include <QObject>
#include <QPalette>

#include <memory>
#include <optional>

namespace vexlo {

class SoftwareUpdater;

// Start-up work of the app: its appearance, the analytics client and the software updater.
class AppDelegate : public QObject {
  Q_OBJECT

 public:
  // The desktop's own palette, whatever appearance the app chose.
  const QPalette& systemPalette() const { return systemPalette_; }
  explicit AppDelegate(QObject* parent = nullptr);
  ~AppDelegate() override;

  // Applies the appearance, sets up analytics and the updater, and schedules the first background check.
  void applicationWillFinishLaunching();

  // Light or dark palette from the stored choice; "auto" (or anything unknown) follows the desktop.
  void applyAppearance();

  SoftwareUpdater* updaterController() const { return updaterController_.get(); }
  const std::optional<AnalyticsClient>& analytics() const { return analytics_; }

 private:
  // The desktop's own palette, captured before the app replaces it, decides what "auto" means.
  QPalette systemPalette_;
  std::optional<AnalyticsClient> analytics_;
  NetworkUpdateFeed updateFeed_;
  std::unique_ptr<SoftwareUpdater> updaterController_;
};

}  // namespace vexlo
