/*
 * Provides the bar with add and delete buttons for the project list. Adding opens the file chooser
 * and puts the chosen project into the store. A new project is selected; a duplicate brings up an
 * alert whose Update action updates the stored copy. Deleting asks for confirmation, then removes
 * the selected projects. The delete button is enabled only while something is selected, and it is
 * checked again on every selection change and model reset.
 */
#include "ui/VexloContentSideToolbarView.h"

#include "projects/OpenPanel.h"
#include "projects/ProjectStore.h"
#include "ui/Alert.h"
#include "ui/ProjectDeletion.h"
#include "ui/ProjectListModel.h"
#include "ui/ProjectSelection.h"
#include "ui/SymbolButton.h"
#include "ui/VexloEnvironment.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int barPadding = 10;
constexpr int buttonSymbolSize = 16;
constexpr int buttonFrame = 24;
}  // namespace

VexloContentSideToolbarView::VexloContentSideToolbarView(VexloEnvironment& environment,
                                                         ProjectListModel& projects,
                                                         QItemSelectionModel& selectedProjects,
                                                         QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      projects_(projects),
      selectedProjects_(selectedProjects),
      add_(symbolButton(u"plus"_s, buttonSymbolSize, buttonFrame, this)),
      delete_(symbolButton(u"minus"_s, buttonSymbolSize, buttonFrame, this)) {
  add_->setToolTip(tr("Add a project or workspace"));
  delete_->setToolTip(tr("Delete the selected projects"));
  auto* layout = new QHBoxLayout(this);
  // The vertical padding is half the horizontal: 10 on the sides, 5 at the top and bottom.
  layout->setContentsMargins(barPadding, barPadding / 2, barPadding, barPadding / 2);
  layout->setSpacing(0);
  layout->addWidget(add_);
  layout->addWidget(delete_);
  layout->addStretch();
  connect(add_, &QToolButton::clicked, this, &VexloContentSideToolbarView::addProject);
  connect(delete_, &QToolButton::clicked, this, &VexloContentSideToolbarView::confirmDelete);
  connect(&selectedProjects_, &QItemSelectionModel::selectionChanged, this,
          &VexloContentSideToolbarView::updateDeleteButton);
  connect(&projects_, &QAbstractItemModel::modelReset, this,
          &VexloContentSideToolbarView::updateDeleteButton);
  updateDeleteButton();
}

void VexloContentSideToolbarView::addProject() {
  OpenPanel(environment_.fileChooser).open([this](std::unique_ptr<XcodeProject> candidate) {
    // A null candidate ends the callback with no change.
    if (!candidate) return;
    // add returns either the stored project or a DuplicateProject that describes the clash.
    auto added = environment_.store.add(std::move(candidate));
    if (XcodeProject** project = std::get_if<XcodeProject*>(&added)) {
      ProjectSelection::select(selectedProjects_, projects_, {*project});
      return;
    }
    // The duplicate is moved into a shared_ptr, so the Update action can still hold it after this
    // callback has returned.
    auto duplicate = std::make_shared<DuplicateProject>(std::move(std::get<DuplicateProject>(added)));
    Alert::show(this, u"Project Already Exists"_s, duplicate->message(),
                {{u"Update"_s, Alert::Role::normal,
                  [this, duplicate] {
                    // The stored project is looked up by the candidate's URL when Update is
                    // pressed; if none matches by then, nothing is updated.
                    if (XcodeProject* stored = environment_.store.projectWithURL(duplicate->candidate->url()))
                      environment_.store.update(*stored, *duplicate->candidate);
                  }},
                 {u"Cancel"_s, Alert::Role::cancel, {}}});
  });
}

void VexloContentSideToolbarView::confirmDelete() {
  const QList<XcodeProject*> selected = ProjectSelection::selected(selectedProjects_, projects_);
  // With nothing selected, no dialog is shown.
  if (selected.isEmpty()) return;
  ProjectDeletion::confirm(this, selected.size(), [this] {
    // The selection is read again inside the callback, because it can change while the
    // confirmation is open.
    const QList<XcodeProject*> chosen = ProjectSelection::selected(selectedProjects_, projects_);
    // The selection is emptied before the store drops the projects.
    selectedProjects_.clearSelection();
    environment_.store.remove(chosen);
  });
}

void VexloContentSideToolbarView::updateDeleteButton() {
  const bool any = selectedProjects_.hasSelection();
  // The button is faded rather than hidden when nothing is selected.
  setEnabledFaded(delete_, any);
}

}  // namespace vexlo
