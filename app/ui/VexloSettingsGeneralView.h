#pragma once

#include <QWidget>

class QPushButton;

namespace vexlo {

class LoginItem;
class ToggleSwitch;

// General settings: starting the app at login, and resetting that preference.
class VexloSettingsGeneralView : public QWidget {
  Q_OBJECT

 public:
  explicit VexloSettingsGeneralView(LoginItem& loginItem, QWidget* parent = nullptr);

  ToggleSwitch* launchAtStartupSwitch() const { return launchAtStartup_; }
  QPushButton* resetButton() const { return reset_; }

 private:
  void setLaunchAtStartup(bool launch);

  LoginItem& loginItem_;
  ToggleSwitch* launchAtStartup_;
  QPushButton* reset_;
};

}  // namespace vexlo
