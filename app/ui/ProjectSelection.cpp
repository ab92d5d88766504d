/*
 * Translates between the list's selection model and project pointers. Reading turns selected rows
 * into projects in list order. Writing maps projects back to rows and replaces the whole selection
 * with them.
 */
#include "ui/ProjectSelection.h"

#include "ui/ProjectListModel.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace vexlo::ProjectSelection {

QList<XcodeProject*> selected(const QItemSelectionModel& selection, const ProjectListModel& projects) {
  QList<int> rows;
  for (const QModelIndex& index : selection.selectedRows()) rows.append(index.row());
  // Sorting makes the result follow list order rather than the order the rows were picked in.
  std::sort(rows.begin(), rows.end());
  QList<XcodeProject*> result;
  for (int row : rows)
    if (XcodeProject* project = projects.project(row)) result.append(project);
  return result;
}

void select(QItemSelectionModel& selection, const ProjectListModel& projects,
            const QList<XcodeProject*>& chosen) {
  QItemSelection rows;
  for (const XcodeProject* project : chosen) {
    const int row = projects.row(project);
    // A row of -1 means the project is not in the list, so it is skipped.
    if (row >= 0) rows.select(projects.index(row), projects.index(row));
  }
  selection.select(rows, QItemSelectionModel::ClearAndSelect);
  // The current index moves to the first listed chosen project without touching the selection; an
  // empty choice leaves it as it was.
  if (!rows.isEmpty()) selection.setCurrentIndex(rows.first().topLeft(), QItemSelectionModel::NoUpdate);
}

void selectFirst(QItemSelectionModel& selection, const ProjectListModel& projects) {
  if (!projects.projects().isEmpty()) select(selection, projects, {projects.projects().first()});
}

}  // namespace vexlo::ProjectSelection
