/*
 * Builds the app's single menu and, when the desktop has a system tray, puts it behind a tray
 * icon. Most items only re-emit a signal for the app to handle, while Contact, Docs and Feedback
 * open links through the workspace. The menu is owned by a unique_ptr rather than by a parent, and
 * the tray icon only borrows it as its context menu. Preferences and Quit are kept so their
 * shortcuts can be shared with windows.
 */
#include "ui/VexloMenuBarExtra.h"

#include "platform/Workspace.h"
#include "ui/AppInfo.h"
#include "ui/SupportMail.h"
#include "ui/Symbols.h"

#include <QMenu>
#include <QSysInfo>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace vexlo {

// trayTint is used only for the tray icon; the menu's own item icons come from Symbols::icon
// without it.
VexloMenuBarExtra::VexloMenuBarExtra(Workspace& workspace, const QColor& trayTint, QObject* parent)
    : QObject(parent),
      workspace_(workspace),
      menu_(std::make_unique<QMenu>(u"Vexlo"_s)),
      trayIcon_(Symbols::fixedIcon(u"hammer.fill"_s, trayTint)) {
  QMenu& menu = *menu_;
  connect(menu.addAction(u"Open Vexlo"_s), &QAction::triggered, this, &VexloMenuBarExtra::openRequested);
  menu.addSeparator();
  connect(
      menu.addAction(Symbols::icon(u"arrow.trianglehead.2.clockwise.rotate.90"_s), u"Check for updates"_s),
      &QAction::triggered, this, &VexloMenuBarExtra::checkForUpdatesRequested);
  menu.addSeparator();
  connect(menu.addAction(Symbols::icon(u"envelope"_s), u"Contact Us"_s), &QAction::triggered, this, [this] {
    // The mail link carries the app version and the system's product name; an invalid URL opens
    // nothing.
    const QUrl url =
        supportMailURL(AppInfo::supportEmailAddress(), AppInfo::version(), QSysInfo::prettyProductName());
    if (url.isValid()) workspace_.open(url);
  });
  connect(menu.addAction(Symbols::icon(u"text.book.closed"_s), u"Docs"_s), &QAction::triggered, this,
          [this] { workspace_.open(AppInfo::documentationURL()); });
  connect(menu.addAction(Symbols::icon(u"megaphone"_s), u"Feedback"_s), &QAction::triggered, this,
          [this] { workspace_.open(AppInfo::feedbackURL()); });
  menu.addSeparator();
  preferences_ = menu.addAction(Symbols::icon(u"gear"_s), u"Preferences…"_s);
  // The shortcuts are set once here; windowShortcutActions returns these same two actions so
  // windows can add them.
  preferences_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
  connect(preferences_, &QAction::triggered, this, &VexloMenuBarExtra::preferencesRequested);
  connect(menu.addAction(Symbols::icon(u"info.circle"_s), u"About Vexlo"_s), &QAction::triggered, this,
          &VexloMenuBarExtra::aboutRequested);
  menu.addSeparator();
  quit_ = menu.addAction(Symbols::icon(u"power"_s), u"Quit Vexlo"_s);
  quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(quit_, &QAction::triggered, this, &VexloMenuBarExtra::quitRequested);

  // Without a tray, tray_ stays null, inTray() is false and the menu is reached only through
  // menu().
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    tray_ = new QSystemTrayIcon(trayIcon_, this);
    tray_->setContextMenu(menu_.get());
    tray_->setToolTip(u"Vexlo"_s);
    // A click on the icon opens the window, as the menu's first item does.
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      // Other activation reasons, such as a context click, are left to the tray's context menu.
      if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) emit openRequested();
    });
    tray_->show();
  }
}

VexloMenuBarExtra::~VexloMenuBarExtra() = default;

}  // namespace vexlo
