#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace vexlo {

class Workspace;

// The app's menu: in the system tray when the desktop has one. Contact, Docs and Feedback open their links
// here; the rest is the app's to do.
class VexloMenuBarExtra : public QObject {
  Q_OBJECT

 public:
  // The tray icon is drawn in `trayTint`, the desktop's text colour, so it suits the panel it sits on
  // whichever appearance the app itself shows.
  VexloMenuBarExtra(Workspace& workspace, const QColor& trayTint, QObject* parent = nullptr);
  ~VexloMenuBarExtra() override;

  QMenu* menu() const { return menu_.get(); }
  const QIcon& trayIcon() const { return trayIcon_; }
  // The items whose shortcuts work in the app's windows too.
  QList<QAction*> windowShortcutActions() const { return {preferences_, quit_}; }
  // Whether the menu sits in the system tray.
  bool inTray() const { return tray_ != nullptr; }

 signals:
  void openRequested();
  void checkForUpdatesRequested();
  void preferencesRequested();
  void aboutRequested();
  void quitRequested();

 private:
  Workspace& workspace_;
  std::unique_ptr<QMenu> menu_;
  QAction* preferences_ = nullptr;
  QAction* quit_ = nullptr;
  QIcon trayIcon_;
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace vexlo
