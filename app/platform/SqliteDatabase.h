#pragma once

#include <QString>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace vexlo {

// One prepared statement; finalized when it goes away.
class SqliteStatement {
 public:
  // A null QString binds SQL NULL.
  void bind(int index, const QString& text);
  void bind(int index, qint64 value);
  // Steps to the next row of a query: false at the end and on an error.
  bool nextRow();
  // Runs a statement that returns no rows to its end: whether it succeeded.
  bool run();
  QString text(int column) const;  // null for SQL NULL
  qint64 integer(int column) const;

 private:
  friend class SqliteDatabase;
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// A database file with a versioned schema. Opening creates a missing file with the schema. A file that is
// not a sound database of a schema version we know is never deleted: it is moved aside with its journal,
// and a fresh database takes its place.
class SqliteDatabase {
 public:
  // `schema` is run on a new database, which then carries `schemaVersion`. Nothing when the file cannot be
  // opened at all (for example the directory is not writable or another process holds it locked);
  // `error` then says why.
  static std::unique_ptr<SqliteDatabase> open(const QString& path, const char* schema, int schemaVersion,
                                              QString* error = nullptr);
  ~SqliteDatabase();

  bool execute(const char* sql);
  std::optional<SqliteStatement> prepare(const char* sql);
  qint64 lastInsertRowId() const;
  QString errorMessage() const;
  const QString& path() const { return path_; }

 private:
  enum class Opening { usable, unusable, failed };

  SqliteDatabase(QString path, sqlite3* connection) : path_(std::move(path)), connection_(connection) {}
  static sqlite3* connect(const QString& path, QString* error);
  Opening prepareSchema(const char* schema, int schemaVersion, QString& problem);

  QString path_;
  sqlite3* connection_;
};

}  // namespace vexlo
