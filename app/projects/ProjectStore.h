#pragma once

#include "projects/XcodeProject.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace vexlo {

class SqliteDatabase;
class SqliteStatement;

// A project the user added again: `stored` already has its location.
struct DuplicateProject {
  XcodeProject* stored;
  std::unique_ptr<XcodeProject> candidate;

  // "App.xcodeproj has already been added."
  QString message() const;
};

// The projects the user added, kept in a SQLite database file. Changed records are written together once
// the event loop's turn ends, in one transaction. The store
// owns its projects; removing one destroys it, and its watchers with it.
class ProjectStore : public QObject {
  Q_OBJECT

 public:
  // The database in the user's data directory.
  static QString defaultPath();
  // Nothing when the database file cannot be opened at all; `error` then says why.
  static std::unique_ptr<ProjectStore> open(const QString& path, QString* error = nullptr);
  ~ProjectStore() override;

  // Sorted by name.
  QList<XcodeProject*> projects() const;
  // The project whose location equals `url` (two absent locations are equal), or null.
  XcodeProject* projectWithURL(const QUrl& url) const;

  // Inserts a project whose location is new, starts its watchers, loads its configuration and returns it;
  // otherwise hands the candidate back as a duplicate together with the stored project of that location.
  std::variant<XcodeProject*, DuplicateProject> add(std::unique_ptr<XcodeProject> candidate);
  // Takes name and location from a duplicate and marks the stored project updated now.
  void update(XcodeProject& stored, const XcodeProject& duplicate);
  void remove(const QList<XcodeProject*>& projects);

 signals:
  void projectsChanged();

 private:
  struct StoredProject {
    std::unique_ptr<XcodeProject> project;
    qint64 rowId;
  };

  explicit ProjectStore(std::unique_ptr<SqliteDatabase> database);
  void load();
  XcodeProject* adopt(std::unique_ptr<XcodeProject> project, qint64 rowId);
  std::vector<StoredProject>::iterator find(const XcodeProject* project);
  bool run(const char* sql, const XcodeProject& project, const std::function<void(SqliteStatement&)>& bind);
  void writeChanged();

  std::unique_ptr<SqliteDatabase> database_;
  std::vector<StoredProject> stored_;
  QSet<const XcodeProject*> changed_;
};

}  // namespace vexlo
