#pragma once

class QWidget;

namespace vexlo {

// The standard About box: name, version and build.
void showAboutPanel(QWidget* parent);

}  // namespace vexlo
