#pragma once

#include <QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace vexlo {

class Workspace;

// The app's menu: in the system tray when the desktop has one. Contact, Docs and Feedback open their links
// here; the rest is the app's to do.
class VexloMenuBarExtra : public QObject {
  Q_OBJECT

 public:
  explicit VexloMenuBarExtra(Workspace& workspace, QObject* parent = nullptr);
  ~VexloMenuBarExtra() override;

  QMenu* menu() const { return menu_.get(); }
  // Whether the menu sits in the system tray.
  bool inTray() const { return tray_ != nullptr; }

 signals:
  void checkForUpdatesRequested();
  void preferencesRequested();
  void aboutRequested();
  void quitRequested();

 private:
  Workspace& workspace_;
  std::unique_ptr<QMenu> menu_;
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace vexlo
