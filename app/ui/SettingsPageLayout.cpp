/*
 * Creates a grid installed as the page's layout, with 24 px margins on every side, 12 px between
 * columns and 14 px between rows.
 */
#include "ui/SettingsPageLayout.h"

#include <QGridLayout>

namespace vexlo {

namespace {
constexpr int pageMargin = 24;
constexpr int rowSpacing = 14;
constexpr int columnSpacing = 12;
}  // namespace

QGridLayout* settingsPageLayout(QWidget* page) {
  auto* layout = new QGridLayout(page);
  layout->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
  layout->setHorizontalSpacing(columnSpacing);
  layout->setVerticalSpacing(rowSpacing);
  return layout;
}

}  // namespace vexlo
