/*
 * Declares the settings window, which owns the three settings pages and exposes them and the tab
 * widget to callers.
 */
#pragma once

#include <QWidget>

class QTabWidget;

namespace vexlo {

class AppDelegate;
class LoginItem;
class VexloSettingsAppearanceView;
class VexloSettingsGeneralView;
class VexloSettingsShortcutsView;
class Workspace;

// The settings window: General, Appearance and Xcode Shortcuts, each page at its own size.
class VexloSettingsView : public QWidget {
  Q_OBJECT

 public:
  // The delegate goes to the Appearance page, the login item to General and the workspace to Xcode
  // Shortcuts.
  VexloSettingsView(AppDelegate& delegate, LoginItem& loginItem, Workspace& workspace,
                    QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }
  VexloSettingsGeneralView* generalView() const { return general_; }
  VexloSettingsAppearanceView* appearanceView() const { return appearance_; }
  VexloSettingsShortcutsView* shortcutsView() const { return shortcuts_; }

 private:
  // Connected to the tab widget's currentChanged, with the new tab's index.
  void fitPage(int index);

  QTabWidget* tabs_;
  VexloSettingsGeneralView* general_;
  VexloSettingsAppearanceView* appearance_;
  VexloSettingsShortcutsView* shortcuts_;
};

}  // namespace vexlo
