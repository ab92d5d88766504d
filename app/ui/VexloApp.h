#pragma once

#include "platform/LoginItem.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace vexlo {

class AppDelegate;
class FileChooser;
class ProjectStore;
class SoftwareUpdateDriver;
class VexloMainWindow;
class VexloMenuBarExtra;
class VexloSettingsView;
class Workspace;
struct VexloEnvironment;

// The app: its delegate's start-up work, the project store, the main window, the settings window and the
// menu. Platform services come from outside so that tests and the screenshot tour supply their own.
class VexloApp : public QObject {
  Q_OBJECT

 public:
  VexloApp(std::unique_ptr<ProjectStore> store, FileChooser& fileChooser, Workspace& workspace,
           LoginItem loginItem, QObject* parent = nullptr);
  ~VexloApp() override;

  // Start-up work, then the main window is shown.
  void start();

  AppDelegate& delegate() const { return *delegate_; }
  ProjectStore& store() const { return *store_; }
  VexloMainWindow* mainWindow() const { return mainWindow_.get(); }
  VexloMenuBarExtra* menuBarExtra() const { return menu_.get(); }
  // Shows the main window again, in front, also after it was closed.
  void showMainWindow();
  SoftwareUpdateDriver* updateDriver() const { return updateDriver_.get(); }
  // Made on first use.
  VexloSettingsView* settingsWindow();
  void showSettings();

  // Whether the launch-at-login offer is still open for this version and build.
  bool showStartLogin() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void checkLaunchAtLogin();
  void offerLaunchAtLogin();
  void setShowStartLogin(bool show);

  std::unique_ptr<AppDelegate> delegate_;
  std::unique_ptr<ProjectStore> store_;
  Workspace& workspace_;
  LoginItem loginItem_;
  std::unique_ptr<VexloEnvironment> environment_;
  std::unique_ptr<VexloMainWindow> mainWindow_;
  std::unique_ptr<VexloMenuBarExtra> menu_;
  std::unique_ptr<VexloSettingsView> settings_;
  std::unique_ptr<SoftwareUpdateDriver> updateDriver_;
};

}  // namespace vexlo
