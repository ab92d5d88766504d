#pragma once

#include "ui/VexloSettingsAppearance.h"

#include <QAbstractButton>

namespace vexlo {

// One appearance choice: its picture with rounded corners, outlined in the accent colour when chosen, and
// its label under it.
class AppearanceOptionButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit AppearanceOptionButton(VexloSettingsAppearance appearance, QWidget* parent = nullptr);

  VexloSettingsAppearance appearance() const { return appearance_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  VexloSettingsAppearance appearance_;
};

}  // namespace vexlo
