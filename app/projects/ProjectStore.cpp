/*
 * Keeps the project list in a SQLite table and mirrors it as owned XcodeProject objects, each
 * paired with its row id. Opening creates or checks the database, then loads every row in id
 * order. A project's attributesChanged puts it into changed_, and the first change in a turn
 * schedules writeChanged, which updates all marked rows in one transaction. The add and remove
 * methods write their rows at once. The destructor flushes whatever is still marked.
 */
#include "projects/ProjectStore.h"

#include "platform/SqliteDatabase.h"

#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

constexpr int schemaVersion = 1;
constexpr const char* schema =
    "CREATE TABLE projects (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL, "
    "createdAt TEXT NOT NULL, updatedAt TEXT, url TEXT, tressloURL TEXT)";
// Every statement below binds or reads the attributes in this order, from index 1 or column 0.
constexpr const char* selectAll =
    "SELECT uuid, name, createdAt, updatedAt, url, tressloURL, id FROM projects ORDER BY id";
// The id is left out so SQLite assigns it; add reads it back with lastInsertRowId.
constexpr const char* insertOne =
    "INSERT INTO projects (uuid, name, createdAt, updatedAt, url, tressloURL) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// ?7 is the row id kept in StoredProject, not the uuid.
constexpr const char* updateOne =
    "UPDATE projects SET uuid = ?1, name = ?2, createdAt = ?3, updatedAt = ?4, url = ?5, tressloURL = ?6 "
    "WHERE id = ?7";
constexpr const char* deleteOne = "DELETE FROM projects WHERE id = ?1";

// Dates are stored in UTC with milliseconds and read back as local time; a null date becomes null
// text and null text a null date, so an absent updatedAt stays absent.
QString dateText(const QDateTime& date) {
  return date.isNull() ? QString() : date.toUTC().toString(Qt::ISODateWithMs);
}
QDateTime dateFromText(const QString& text) {
  return text.isNull() ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
}
QString urlText(const QUrl& url) { return url.isEmpty() ? QString() : url.toString(QUrl::FullyEncoded); }
QUrl urlFromText(const QString& text) { return text.isNull() ? QUrl() : QUrl(text, QUrl::StrictMode); }

void bindAttributes(SqliteStatement& statement, const XcodeProjectAttributes& attributes) {
  statement.bind(1, attributes.uuid.toString(QUuid::WithoutBraces));
  statement.bind(2, attributes.name.isNull() ? u""_s : attributes.name);  // the name is text, never absent
  statement.bind(3, dateText(attributes.createdAt));
  statement.bind(4, dateText(attributes.updatedAt));
  statement.bind(5, urlText(attributes.url));
  statement.bind(6, urlText(attributes.tressloURL));
}

// Columns 0 to 5 follow selectAll's order; column 6, the id, is read separately by load.
XcodeProjectAttributes attributesFromRow(const SqliteStatement& row) {
  return {QUuid::fromString(row.text(0)), row.text(1),
          dateFromText(row.text(2)),      dateFromText(row.text(3)),
          urlFromText(row.text(4)),       urlFromText(row.text(5))};
}

}  // namespace

QString DuplicateProject::message() const {
  const QString name = candidate->name().isEmpty() ? u"Project"_s : candidate->name();
  return name + u" has already been added."_s;
}

QString ProjectStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/projects.sqlite"_s;
}

std::unique_ptr<ProjectStore> ProjectStore::open(const QString& path, QString* error) {
  std::unique_ptr<SqliteDatabase> database = SqliteDatabase::open(path, schema, schemaVersion, error);
  if (!database) return nullptr;
  std::unique_ptr<ProjectStore> store(new ProjectStore(std::move(database)));
  // Loading goes through adopt after construction, so every loaded project already has its change
  // connection.
  store->load();
  return store;
}

ProjectStore::ProjectStore(std::unique_ptr<SqliteDatabase> database) : database_(std::move(database)) {}

// The scheduled write is bound to this object and cannot run after it is gone; flushing here keeps
// the changes of the last turn.
ProjectStore::~ProjectStore() { writeChanged(); }

void ProjectStore::load() {
  std::optional<SqliteStatement> rows = database_->prepare(selectAll);
  if (!rows) return;
  while (rows->nextRow()) {
    adopt(std::make_unique<XcodeProject>(attributesFromRow(*rows)), rows->integer(6));
  }
}

XcodeProject* ProjectStore::adopt(std::unique_ptr<XcodeProject> project, qint64 rowId) {
  XcodeProject* adopted = project.get();
  connect(adopted, &XcodeProject::attributesChanged, this, [this, adopted] {
    // Many records change in one turn (a start loads every project): they are written together afterwards.
    if (changed_.isEmpty()) QTimer::singleShot(0, this, &ProjectStore::writeChanged);
    changed_.insert(adopted);
  });
  stored_.push_back({std::move(project), rowId});
  return adopted;
}

void ProjectStore::writeChanged() {
  if (changed_.isEmpty()) return;
  // Rows are updated in stored_ order inside one transaction; a failed update is reported by run
  // and the others still go ahead.
  database_->execute("BEGIN");
  for (const StoredProject& stored : stored_) {
    if (!changed_.contains(stored.project.get())) continue;
    run(updateOne, *stored.project, [&](SqliteStatement& statement) {
      bindAttributes(statement, stored.project->attributes());
      statement.bind(7, stored.rowId);
    });
  }
  database_->execute("COMMIT");
  changed_.clear();
}

std::vector<ProjectStore::StoredProject>::iterator ProjectStore::find(const XcodeProject* project) {
  // Matches by address, so only objects owned by this store are found.
  return std::ranges::find(stored_, project,
                           [](const StoredProject& stored) { return stored.project.get(); });
}

// A failed write is reported on standard error and otherwise dropped: the app shows no store errors.
bool ProjectStore::run(const char* sql, const XcodeProject& project,
                       const std::function<void(SqliteStatement&)>& bind) {
  std::optional<SqliteStatement> statement = database_->prepare(sql);
  if (statement) bind(*statement);
  // A statement that could not be prepared is neither bound nor run, and counts as a failure.
  if (statement && statement->run()) return true;
  std::fprintf(stderr, "vexlo: could not save the project list (%s): %s\n", qUtf8Printable(project.name()),
               qUtf8Printable(database_->errorMessage()));
  return false;
}

QList<XcodeProject*> ProjectStore::projects() const {
  QList<XcodeProject*> projects;
  for (const StoredProject& stored : stored_) projects.append(stored.project.get());
  // stored_ holds projects in load-then-add order, and the stable sort keeps that order among
  // equal names.
  std::ranges::stable_sort(projects, {}, &XcodeProject::name);
  return projects;
}

XcodeProject* ProjectStore::projectWithURL(const QUrl& url) const {
  const auto stored =
      std::ranges::find(stored_, url, [](const StoredProject& stored) { return stored.project->url(); });
  return stored == stored_.end() ? nullptr : stored->project.get();
}

std::variant<XcodeProject*, DuplicateProject> ProjectStore::add(std::unique_ptr<XcodeProject> candidate) {
  // The candidate is handed back rather than destroyed, so the caller can still take its name and
  // location with update.
  if (XcodeProject* stored = projectWithURL(candidate->url()))
    return DuplicateProject{stored, std::move(candidate)};
  const bool written = run(insertOne, *candidate, [&](SqliteStatement& statement) {
    bindAttributes(statement, candidate->attributes());
  });
  // An unsaved project still shows for this run; row 0 matches no row, so its later writes change nothing.
  XcodeProject* added = adopt(std::move(candidate), written ? database_->lastInsertRowId() : 0);
  // A project entering the list during the run shows and follows its file from the start, like the projects
  // loaded when the window opened; an edit must never begin from the defaults.
  added->startWatchers();
  // reloadConfig also sets updatedAt, which marks the new project changed and writes its row again
  // on the next turn.
  added->reloadConfig();
  emit projectsChanged();
  return added;
}

void ProjectStore::update(XcodeProject& stored, const XcodeProject& duplicate) {
  stored.setName(duplicate.name());
  stored.setURL(duplicate.url());
  // Each setter emits attributesChanged, so the row is rewritten once on the next turn.
  stored.setUpdatedAtToNow();
  emit projectsChanged();
}

void ProjectStore::remove(const QList<XcodeProject*>& projects) {
  for (XcodeProject* project : projects) {
    const auto stored = find(project);
    if (stored == stored_.end()) continue;
    run(deleteOne, *project, [&](SqliteStatement& statement) { statement.bind(1, stored->rowId); });
    // Unmarked before erasing, which destroys the project, so a pending write never holds the
    // address of a deleted object.
    changed_.remove(project);
    stored_.erase(stored);
  }
  // One signal for the whole list, sent even when nothing was removed.
  emit projectsChanged();
}

}  // namespace vexlo
