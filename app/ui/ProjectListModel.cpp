/*
 * Mirrors the store's project list as rows of a flat list model. The model keeps its own copy of
 * the store's projects and resets wholesale whenever the store reports a change. It also holds two
 * connections per project, so a changed date or changed attributes repaint only that project's
 * row.
 */
#include "ui/ProjectListModel.h"

#include "projects/ProjectStore.h"
#include "ui/Symbols.h"

using namespace Qt::StringLiterals;

namespace vexlo {

ProjectListModel::ProjectListModel(ProjectStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store) {
  connect(&store_, &ProjectStore::projectsChanged, this, &ProjectListModel::reload);
  projects_ = store_.projects();
  for (XcodeProject* project : projects_) watch(project);
}

int ProjectListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: any valid parent has no children.
  return parent.isValid() ? 0 : int(projects_.size());
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
  const XcodeProject* project = this->project(index.row());
  // An out-of-range row yields a null project, because QList::value returns a default for it, so
  // every role answers empty.
  if (!project) return {};
  switch (role) {
    case Qt::DisplayRole:
      return project->projectFileExists() ? project->name() : project->name() + u" ⚠️"_s;
    case Qt::DecorationRole:
      return QIcon(Symbols::pixmap(rawValue(project->kind()) + u"-icon"_s, {20, 20}, 2, {}));
    case Qt::ToolTipRole:
      return project->url().toLocalFile();
    default:
      return {};
  }
}

void ProjectListModel::reload() {
  // The reset begins before the copy is replaced, so views let go of indexes into the old list
  // first.
  beginResetModel();
  // Removed projects are gone already, so their connections are ended through the handles.
  for (const QMetaObject::Connection& connection : std::as_const(connections_)) disconnect(connection);
  connections_.clear();
  projects_ = store_.projects();
  for (XcodeProject* project : projects_) watch(project);
  endResetModel();
}

void ProjectListModel::watch(XcodeProject* project) {
  // The row is looked up when the signal fires, giving the project's current place in the copy.
  const auto changed = [this, project] {
    const QModelIndex index = this->index(row(project));
    emit dataChanged(index, index);
  };
  connections_.append(connect(project, &XcodeProject::updatedAtChanged, this, changed));
  connections_.append(connect(project, &XcodeProject::attributesChanged, this, changed));
}

}  // namespace vexlo
