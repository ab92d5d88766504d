/*
 * Shows one option button per appearance, checked from the stored setting, and a reset button.
 * Choosing an option stores it and then asks the delegate to apply it at once; reset, after
 * confirmation, only stores automatic. store keeps appearance_, the stored value and the chosen
 * button's check in step.
 */
#include "ui/VexloSettingsAppearanceView.h"

#include "platform/UserDefaults.h"
#include "ui/Alert.h"
#include "ui/AppDelegate.h"
#include "ui/AppearanceOptionButton.h"
#include "ui/SettingsPageLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int optionSpacing = 16;
}  // namespace

VexloSettingsAppearanceView::VexloSettingsAppearanceView(AppDelegate& delegate, QWidget* parent)
    : QWidget(parent),
      delegate_(delegate),
      appearance_(appearanceFromRawValue(UserDefaults::standard().value(appearanceSettingsKey()).toString())),
      reset_(new QPushButton(u"Reset Appearance"_s, this)) {
  auto* options = new QHBoxLayout;
  options->setSpacing(optionSpacing);
  for (VexloSettingsAppearance appearance : allAppearances) {
    auto* button = new AppearanceOptionButton(appearance, this);
    button->setChecked(appearance == appearance_);
    connect(button, &AppearanceOptionButton::clicked, this, [this, appearance] {
      // Storing runs first, so the setting already holds the choice when the delegate applies it.
      store(appearance);
      delegate_.applyAppearance();
    });
    buttons_.emplace(appearance, button);
    options->addWidget(button);
  }
  options->addStretch();

  QGridLayout* layout = settingsPageLayout(this);
  layout->addWidget(new QLabel(u"Appearance:"_s, this), 0, 0, Qt::AlignRight | Qt::AlignTop);
  layout->addLayout(options, 0, 1);
  layout->addWidget(reset_, 1, 1, Qt::AlignLeft);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);

  // Reset stores Auto but keeps the present look until the next choice or start.
  connect(reset_, &QPushButton::clicked, this, [this] {
    Alert::show(this, u"Are you sure you want to reset app appearance?"_s, u"Reset Appearance"_s,
                {{u"Cancel"_s, Alert::Role::cancel, {}},
                 {u"Ok"_s, Alert::Role::destructive, [this] { store(VexloSettingsAppearance::automatic); }}});
  });
}

void VexloSettingsAppearanceView::store(VexloSettingsAppearance appearance) {
  appearance_ = appearance;
  UserDefaults::standard().setValue(appearanceSettingsKey(), rawValue(appearance));
  // at() would throw for an appearance without a button, but the constructor makes one for every
  // value in allAppearances.
  buttons_.at(appearance)->setChecked(true);
}

}  // namespace vexlo
