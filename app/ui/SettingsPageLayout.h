#pragma once

class QGridLayout;
class QWidget;

namespace vexlo {

// The grid every settings page is laid out in: labels on the left, controls on the right, the same margins.
QGridLayout* settingsPageLayout(QWidget* page);

}  // namespace vexlo
