/*
 * Builds the sidebar: a stack that shows either the project list or an empty message, with the
 * toolbar below. The list, the toolbar and the parent view all share the same model and selection
 * model, so a selection made in one is seen by the others. There are two ways to delete. The
 * keyboard shortcuts go through a confirmation dialog. A row's context menu removes the project at
 * once. Both select the first remaining project afterwards. The stack page is chosen again after
 * each model reset.
 */
#include "ui/VexloContentSideView.h"

#include "projects/ProjectStore.h"
#include "ui/ProjectDeletion.h"
#include "ui/ProjectListModel.h"
#include "ui/ProjectSelection.h"
#include "ui/Symbols.h"
#include "ui/VexloContentInfoMessageView.h"
#include "ui/VexloContentSideToolbarView.h"
#include "ui/VexloEnvironment.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int rowIconSize = 20;
constexpr int rowSpacing = 5;
constexpr int emptySymbolSize = 60;
}  // namespace

VexloContentSideView::VexloContentSideView(VexloEnvironment& environment, ProjectListModel& projects,
                                           QItemSelectionModel& selectedProjects, QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      projects_(projects),
      selectedProjects_(selectedProjects),
      stack_(new QStackedWidget(this)),
      list_(new QListView(stack_)),
      toolbar_(new VexloContentSideToolbarView(environment, projects, selectedProjects, this)) {
  list_->setModel(&projects_);
  list_->setSelectionModel(&selectedProjects_);
  // Extended selection lets several projects be selected with Shift or Ctrl.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setIconSize(QSize(rowIconSize, rowIconSize));
  list_->setSpacing(rowSpacing);
  list_->setBackgroundRole(QPalette::AlternateBase);
  list_->viewport()->setBackgroundRole(QPalette::AlternateBase);
  setBackgroundRole(QPalette::AlternateBase);
  setAutoFillBackground(true);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A right-click emits customContextMenuRequested, which opens showRowMenu.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->setUniformItemSizes(true);
  // Page 0 is the list and page 1 is the empty message; showListOrMessage depends on this order.
  stack_->addWidget(list_);
  stack_->addWidget(new VexloContentInfoMessageView(u"hammer.fill"_s, emptySymbolSize,
                                                    u"No Xcode Projects Found"_s, TextStyle::body, stack_));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(stack_, 1);
  layout->addWidget(toolbar_);

  // There are two key sequences for the same action. WidgetWithChildrenShortcut makes them fire
  // only while focus is inside the sidebar.
  for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Backspace), QKeySequence(QKeySequence::Delete)}) {
    auto* shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &VexloContentSideView::confirmDeleteSelected);
  }
  connect(list_, &QListView::customContextMenuRequested, this, &VexloContentSideView::showRowMenu);
  // Only a model reset updates the page, so a change in the row count is picked up on reset.
  connect(&projects_, &QAbstractItemModel::modelReset, this, &VexloContentSideView::showListOrMessage);
  showListOrMessage();
}

void VexloContentSideView::confirmDeleteSelected() {
  const qsizetype count = ProjectSelection::selected(selectedProjects_, projects_).size();
  // With nothing selected, no confirmation is shown.
  if (count == 0) return;
  ProjectDeletion::confirm(this, count, [this] {
    // The selection is read again when the user confirms, because it can change while the dialog
    // is open.
    const QList<XcodeProject*> chosen = ProjectSelection::selected(selectedProjects_, projects_);
    selectedProjects_.clearSelection();
    environment_.store.remove(chosen);
    // Once the projects are removed, the first remaining project is selected.
    ProjectSelection::selectFirst(selectedProjects_, projects_);
  });
}

void VexloContentSideView::deleteNow(XcodeProject* project) {
  environment_.store.remove({project});
  ProjectSelection::selectFirst(selectedProjects_, projects_);
}

// For example, 3 rows show page 0, the list, and 0 rows show page 1, the message.
void VexloContentSideView::showListOrMessage() { stack_->setCurrentIndex(projects_.rowCount() > 0 ? 0 : 1); }

// The desktop's stand-in for a row's swipe action.
void VexloContentSideView::showRowMenu(const QPoint& position) {
  // When no project is returned for the clicked row, for example a click on empty space, no menu
  // is shown.
  XcodeProject* project = projects_.project(list_->indexAt(position).row());
  if (!project) return;
  QMenu menu(this);
  QAction* remove = menu.addAction(Symbols::icon(u"trash"_s), u"Delete"_s);
  // exec blocks until the menu closes and returns the chosen action, or null if the menu was
  // dismissed, so only choosing Delete removes the project.
  if (menu.exec(list_->viewport()->mapToGlobal(position)) == remove) deleteNow(project);
}

}  // namespace vexlo
