/*
 * Shows a switch for starting the app at login and a reset button. The switch starts from the
 * login item's present status, and every toggle, whether by the user or by reset, registers or
 * unregisters the app through setLaunchAtStartup. Reset, after confirmation, only turns the switch
 * off and lets its toggled signal do the rest.
 */
#include "ui/VexloSettingsGeneralView.h"

#include "platform/LoginItem.h"
#include "ui/Alert.h"
#include "ui/SettingsPageLayout.h"
#include "ui/ToggleSwitch.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int switchToLabel = 8;
}  // namespace

VexloSettingsGeneralView::VexloSettingsGeneralView(LoginItem& loginItem, QWidget* parent)
    : QWidget(parent),
      loginItem_(loginItem),
      launchAtStartup_(new ToggleSwitch(this)),
      reset_(new QPushButton(u"Reset Preferences"_s, this)) {
  // Set before the toggled connection below, so this initial state registers or unregisters
  // nothing.
  launchAtStartup_->setChecked(loginItem_.status() == LoginItem::Status::enabled);
  auto* switchLabel = new QLabel(u"Start Vexlo on system startup"_s, this);
  switchLabel->setBuddy(launchAtStartup_);

  QGridLayout* layout = settingsPageLayout(this);
  layout->addWidget(new QLabel(u"Startup:"_s, this), 0, 0, Qt::AlignRight);
  auto* switchRow = new QHBoxLayout;
  switchRow->setSpacing(switchToLabel);
  switchRow->addWidget(launchAtStartup_);
  switchRow->addWidget(switchLabel);
  switchRow->addStretch();
  layout->addLayout(switchRow, 0, 1);
  layout->addWidget(reset_, 1, 1, Qt::AlignLeft);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);

  connect(launchAtStartup_, &ToggleSwitch::toggled, this, &VexloSettingsGeneralView::setLaunchAtStartup);
  connect(reset_, &QPushButton::clicked, this, [this] {
    Alert::show(this, u"Are you sure you want to reset app preferences?"_s, u"Reset Preferences"_s,
                {{u"Cancel"_s, Alert::Role::cancel, {}},
                 {u"Ok"_s, Alert::Role::destructive, [this] { launchAtStartup_->setChecked(false); }}});
  });
}

// A failure leaves the switch as the user set it.
void VexloSettingsGeneralView::setLaunchAtStartup(bool launch) {
  if (launch)
    loginItem_.registerApplication();
  else
    loginItem_.unregisterApplication();
}

}  // namespace vexlo
