/*
 * Hosts the three settings pages as tabs in their own top-level window and sizes the window to
 * each page. The pages table and the views array are matched by index, so their order must agree,
 * and fitPage reads the same table by the current tab index.
 */
#include "ui/VexloSettingsView.h"

#include "ui/Symbols.h"
#include "ui/VexloSettingsAppearanceView.h"
#include "ui/VexloSettingsGeneralView.h"
#include "ui/VexloSettingsShortcutsView.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
struct Page {
  const char16_t* title;
  const char16_t* symbol;
  QSize size;
};
// Sizes cover the page area only; fitPage adds the tab bar's height.
constexpr std::array pages{Page{u"General", u"gearshape", {500, 160}},
                           Page{u"Appearance", u"circle.lefthalf.filled", {500, 220}},
                           Page{u"Xcode Shortcuts", u"command", {500, 210}}};
constexpr int tabIconSize = 18;
}  // namespace

VexloSettingsView::VexloSettingsView(AppDelegate& delegate, LoginItem& loginItem, Workspace& workspace,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      general_(new VexloSettingsGeneralView(loginItem, tabs_)),
      appearance_(new VexloSettingsAppearanceView(delegate, tabs_)),
      shortcuts_(new VexloSettingsShortcutsView(workspace, tabs_)) {
  setWindowTitle(u"Settings"_s);
  setWindowIcon(Symbols::icon(u"gearshape"_s));
  tabs_->setDocumentMode(true);
  tabs_->setIconSize(QSize(tabIconSize, tabIconSize));
  tabs_->tabBar()->setExpanding(false);
  const std::array<QWidget*, pages.size()> views{general_, appearance_, shortcuts_};
  for (std::size_t index = 0; index < pages.size(); ++index)
    tabs_->addTab(views[index], Symbols::icon(QString::fromUtf16(pages[index].symbol)),
                  QString::fromUtf16(pages[index].title));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  connect(tabs_, &QTabWidget::currentChanged, this, &VexloSettingsView::fitPage);
  // The connection is made after the tabs are added, so the first page is fitted here directly.
  fitPage(0);
}

// The window takes the size of the page shown, as the pages differ in height.
void VexloSettingsView::fitPage(int index) {
  // For example, Appearance at index 1 makes the window 500 wide and 220 plus the tab bar's height
  // tall.
  const QSize page = pages[std::size_t(index)].size;
  setFixedSize(page.width(), page.height() + tabs_->tabBar()->sizeHint().height());
}

}  // namespace vexlo
