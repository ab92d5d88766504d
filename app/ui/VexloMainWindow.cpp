/*
 * Builds the main window around the content view, with a fixed toolbar holding a right-aligned
 * search field. The content view drives the window: its title changes set the window title, and
 * each detail change clears the search and enables it only while a project screen is shown. Typed
 * text goes to the current project screen, if there is one. showEvent emits firstShown on the
 * first show only.
 */
#include "ui/VexloMainWindow.h"

#include "ui/Symbols.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr QSize minimumWindowSize(800, 500);
constexpr QSize initialWindowSize(1040, 700);
constexpr int searchWidth = 220;
}  // namespace

VexloMainWindow::VexloMainWindow(VexloEnvironment& environment, QWidget* parent)
    : QMainWindow(parent), content_(new VexloContentView(environment, this)), search_(new QLineEdit(this)) {
  setMinimumSize(minimumWindowSize);
  resize(initialWindowSize);
  setWindowIcon(Symbols::icon(u"hammer.fill"_s));
  setCentralWidget(content_);
  setUnifiedTitleAndToolBarOnMac(true);

  search_->setPlaceholderText(u"Search"_s);
  search_->setClearButtonEnabled(true);
  search_->setFixedWidth(searchWidth);
  search_->addAction(Symbols::icon(u"magnifyingglass"_s), QLineEdit::LeadingPosition);
  auto* toolbar = addToolBar(u"Toolbar"_s);
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->toggleViewAction()->setVisible(false);
  // The expanding spacer pushes the search field to the toolbar's right end.
  auto* spacer = new QWidget(toolbar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  toolbar->addWidget(spacer);
  toolbar->addWidget(search_);

  connect(content_, &VexloContentView::titleChanged, this, &QWidget::setWindowTitle);
  connect(content_, &VexloContentView::detailChanged, this, &VexloMainWindow::connectSearch);
  // The screen is looked up on every keystroke, since the detail can change between keystrokes.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (auto* screen = content_->projectScreen()) screen->setSearch(text);
  });
  // The title and search state are set once here, because the connected signals fire only on later
  // changes.
  setWindowTitle(content_->title());
  connectSearch();
}

void VexloMainWindow::addAppMenu(QMenu* menu) { menuBar()->addMenu(menu); }

void VexloMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // shown_ keeps later shows, such as after a hide, from emitting firstShown again.
  if (shown_) return;
  shown_ = true;
  emit firstShown();
}

// A new project screen starts with an empty search; other details have nothing to search.
void VexloMainWindow::connectSearch() {
  search_->clear();
  search_->setEnabled(content_->projectScreen() != nullptr);
}

}  // namespace vexlo
