#pragma once

#include "ui/VexloSettingsAppearance.h"

#include <QWidget>

#include <map>

class QPushButton;

namespace vexlo {

class AppDelegate;
class AppearanceOptionButton;

// Appearance settings: Auto, Light or Dark, applied at once; and going back to Auto.
class VexloSettingsAppearanceView : public QWidget {
  Q_OBJECT

 public:
  explicit VexloSettingsAppearanceView(AppDelegate& delegate, QWidget* parent = nullptr);

  VexloSettingsAppearance appearance() const { return appearance_; }
  AppearanceOptionButton* button(VexloSettingsAppearance appearance) const { return buttons_.at(appearance); }
  QPushButton* resetButton() const { return reset_; }

 private:
  // Stores the choice; the look changes only when the caller applies it.
  void store(VexloSettingsAppearance appearance);

  AppDelegate& delegate_;
  VexloSettingsAppearance appearance_;
  std::map<VexloSettingsAppearance, AppearanceOptionButton*> buttons_;
  QPushButton* reset_;
};

}  // namespace vexlo
