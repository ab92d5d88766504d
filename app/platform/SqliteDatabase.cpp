#include "platform/SqliteDatabase.h"

#include "platform/MoveAside.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// A second instance of the app may briefly hold the lock.
constexpr int busyTimeoutMilliseconds = 2000;

bool isUnreadableDatabase(int resultCode) {
  // Extended result codes keep the primary code in their low 8 bits, so masking lets an extended
  // corruption code match SQLITE_CORRUPT.
  const int primary = resultCode & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SqliteStatement::bind(int index, const QString& text) {
  if (text.isNull()) {
    sqlite3_bind_null(statement_.get(), index);
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
  // this function returns.
  sqlite3_bind_text(statement_.get(), index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, qint64 value) { sqlite3_bind_int64(statement_.get(), index, value); }

bool SqliteStatement::nextRow() { return sqlite3_step(statement_.get()) == SQLITE_ROW; }

bool SqliteStatement::run() { return sqlite3_step(statement_.get()) == SQLITE_DONE; }

QString SqliteStatement::text(int column) const {
  const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  // The text is fetched before the byte count so the count refers to the UTF-8 form. A null
  // pointer means SQL NULL and gives a null QString.
  return utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(statement_.get(), column)) : QString();
}

qint64 SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path, const char* schema,
                                                     int schemaVersion, QString* error) {
  // SQLITE_OPEN_CREATE makes the file but not its folder, so the folder is created first. If that
  // fails, the open below reports the error.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // There are at most two attempts. The second runs only after the first file was moved aside; if
  // the fresh file is also unusable, the reason is returned instead of moving again.
  for (bool firstAttempt : {true, false}) {
    sqlite3* connection = connect(path, error);
    if (!connection) return nullptr;
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(path, connection));
    QString problem;
    switch (database->prepareSchema(schema, schemaVersion, problem)) {
      case Opening::usable:
        return database;
      case Opening::failed:
        if (error) *error = problem;
        return nullptr;
      case Opening::unusable:
        const QString reason = u"database could not be read ("_s + problem + u')';
        // The connection is closed before the move so no handle stays open on the renamed files.
        database.reset();
        // An empty path from moveAside counts as a failed move, so the file stays where it is and
        // the open fails.
        if (!firstAttempt || moveAside(path, reason, {u"-journal"_s, u"-wal"_s, u"-shm"_s}).isEmpty()) {
          if (error) *error = reason;
          return nullptr;
        }
    }
  }
  return nullptr;
}

sqlite3* SqliteDatabase::connect(const QString& path, QString* error) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result != SQLITE_OK) {
    if (error) *error = QString::fromUtf8(sqlite3_errstr(result));
    // sqlite3_open_v2 can return a connection even on failure, and closing it releases that.
    // Closing a null handle does nothing.
    sqlite3_close(connection);
    return nullptr;
  }
  // Waits up to two seconds for a lock instead of failing at once with SQLITE_BUSY.
  sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
  return connection;
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(connection_); }

SqliteDatabase::Opening SqliteDatabase::prepareSchema(const char* schema, int schemaVersion, QString& problem) {
  // Judges the last failure; the message is taken before anything else can replace it.
  auto failure = [this, &problem] {
    problem = errorMessage();
    return isUnreadableDatabase(sqlite3_errcode(connection_)) ? Opening::unusable : Opening::failed;
  };
  // A sound file yields a single row reading "ok". Otherwise the first row describes a problem and
  // becomes the reason.
  std::optional<SqliteStatement> check = prepare("PRAGMA quick_check");
  if (!check || !check->nextRow()) return failure();
  if (check->text(0) != u"ok") {
    problem = check->text(0);
    return Opening::unusable;
  }
  // Finalizing here leaves no statement open while the later steps, including the setup
  // transaction, run.
  check.reset();

  std::optional<SqliteStatement> version = prepare("PRAGMA user_version");
  if (!version || !version->nextRow()) return failure();
  const qint64 storedVersion = version->integer(0);
  version.reset();
  // With schemaVersion 3, a stored 3 is usable, a stored 0 gets set up, and a stored 2 or 5 is
  // unusable and moved aside.
  if (storedVersion == schemaVersion) return Opening::usable;
  if (storedVersion != 0) {
    problem = u"schema version %1"_s.arg(storedVersion);
    return Opening::unusable;
  }

  // A file of version 0 is new to us: any table already in it is somebody else's and makes the schema fail.
  const QByteArray setup = "BEGIN; " + QByteArray(schema) + "; PRAGMA user_version = " +
                           QByteArray::number(schemaVersion) + "; COMMIT;";
  // The schema and the version run in one transaction, so a failure leaves user_version at 0 and
  // no half-made tables.
  if (execute(setup.constData())) return Opening::usable;
  // A plain SQLITE_ERROR, such as a table that already exists, marks a foreign schema. Other codes
  // go through failure() to tell an unreadable file from other errors.
  const bool foreignSchema = (sqlite3_errcode(connection_) & 0xff) == SQLITE_ERROR;
  // The message is read before ROLLBACK, which would replace it.
  const Opening verdict = foreignSchema ? (problem = errorMessage(), Opening::unusable) : failure();
  // sqlite3_exec stops at the first failing statement, which may leave the transaction open, so it
  // is rolled back here. If BEGIN itself failed, this just fails quietly.
  execute("ROLLBACK");
  return verdict;
}

bool SqliteDatabase::execute(const char* sql) {
  return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<SqliteStatement> SqliteDatabase::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
  return SqliteStatement(statement);
}

qint64 SqliteDatabase::lastInsertRowId() const { return sqlite3_last_insert_rowid(connection_); }

QString SqliteDatabase::errorMessage() const { return QString::fromUtf8(sqlite3_errmsg(connection_)); }

}  // namespace vexlo
