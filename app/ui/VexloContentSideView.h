#pragma once

#include <QWidget>

class QItemSelectionModel;
class QListView;
class QStackedWidget;

namespace vexlo {

class ProjectListModel;
class VexloContentSideToolbarView;
class XcodeProject;
struct VexloEnvironment;

// The sidebar: the projects with several selectable at once, or a message when there are none, and the bar
// under them. A row's context menu deletes it at once; Ctrl+Backspace or Delete asks first.
class VexloContentSideView : public QWidget {
  Q_OBJECT

 public:
  VexloContentSideView(VexloEnvironment& environment, ProjectListModel& projects,
                       QItemSelectionModel& selectedProjects, QWidget* parent = nullptr);

  QListView* list() const { return list_; }
  VexloContentSideToolbarView* toolbar() const { return toolbar_; }

  void confirmDeleteSelected();
  // Deletes the project without asking and selects the first one left.
  void deleteNow(XcodeProject* project);

 private:
  void showListOrMessage();
  void showRowMenu(const QPoint& position);

  VexloEnvironment& environment_;
  ProjectListModel& projects_;
  QItemSelectionModel& selectedProjects_;
  QStackedWidget* stack_;
  QListView* list_;
  VexloContentSideToolbarView* toolbar_;
};

}  // namespace vexlo
