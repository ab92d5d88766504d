#pragma once

#include <QList>

class QItemSelectionModel;

namespace vexlo {

class ProjectListModel;
class XcodeProject;

// The window's selection of projects, kept by the list's selection model.
namespace ProjectSelection {

QList<XcodeProject*> selected(const QItemSelectionModel& selection, const ProjectListModel& projects);
// Makes the selection exactly these projects; null or unknown ones are left out.
void select(QItemSelectionModel& selection, const ProjectListModel& projects,
            const QList<XcodeProject*>& chosen);
// The first project alone, when there is one.
void selectFirst(QItemSelectionModel& selection, const ProjectListModel& projects);

}  // namespace ProjectSelection
}  // namespace vexlo
