/*
 * Tests ProjectStore, a SQLite-backed list of XcodeProject records opened from a file path. Each
 * test opens a store on data/projects.sqlite in a fresh temporary directory, adds projects made by
 * newProject, and often reopens the store to see what reached the database. The cases cover
 * persistence and name order across restarts, and duplicate locations reported as
 * DuplicateProject. They also cover loading and watching an added project's .tresslo at once,
 * writes held until the event-loop turn ends, and removal. The last case covers database files the
 * store cannot use, which are moved aside for a fresh start.
 */
#include "projects/ProjectStore.h"

#include "model/ConfigValueNum.h"
#include "projects/FileChangeWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {

// Declared in vexlo so that googletest finds it by argument-dependent lookup when printing
// attributes in a failed comparison.
void PrintTo(const XcodeProjectAttributes& attributes, std::ostream* output) {
  *output << qPrintable(attributes.uuid.toString()) << ' ' << qPrintable(attributes.name) << " created "
          << qPrintable(attributes.createdAt.toString(Qt::ISODateWithMs)) << " updated "
          << qPrintable(attributes.updatedAt.toString(Qt::ISODateWithMs)) << ' '
          << qPrintable(attributes.url.toString()) << ' ' << qPrintable(attributes.tressloURL.toString());
}

namespace {

void writeFile(const QString& path, const QByteArray& contents) {
  // Creates the parent folders first, since paths such as the database's data folder do not exist
  // yet.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

class ProjectStoreTests : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    databasePath = directory.filePath(u"data/projects.sqlite"_s);
  }

  std::unique_ptr<ProjectStore> openStore() {
    QString error;
    // The data folder does not exist when this is first called, so open must create what it needs;
    // any error text is shown in the failure message.
    std::unique_ptr<ProjectStore> store = ProjectStore::open(databasePath, &error);
    EXPECT_TRUE(store) << qPrintable(error);
    return store;
  }
  std::unique_ptr<XcodeProject> newProject(const QString& name) {
    // The location is the temporary directory plus the name, so two projects with the same name
    // share a location.
    return std::make_unique<XcodeProject>(QUuid::createUuid(), name, QDateTime::currentDateTime(),
                                          QUrl::fromLocalFile(directory.filePath(name)));
  }
  static XcodeProject* added(std::variant<XcodeProject*, DuplicateProject> outcome) {
    EXPECT_TRUE(std::holds_alternative<XcodeProject*>(outcome));
    // Records a failure and returns null on a duplicate, so chained calls such as
    // setUpdatedAtToNow are only reached on success.
    return std::holds_alternative<XcodeProject*>(outcome) ? std::get<XcodeProject*>(outcome) : nullptr;
  }
  static QList<XcodeProjectAttributes> attributesOf(const ProjectStore& store) {
    QList<XcodeProjectAttributes> attributes;
    for (const XcodeProject* project : store.projects()) attributes.append(project->attributes());
    return attributes;
  }

  QTemporaryDir directory;
  QString databasePath;
};

TEST_F(ProjectStoreTests, ProjectsSurviveARestartSortedByName) {
  QList<XcodeProjectAttributes> before;
  {
    std::unique_ptr<ProjectStore> store = openStore();
    added(store->add(newProject(u"Zeta.xcworkspace"_s)));
    added(store->add(newProject(u"App.xcodeproj"_s)))->setUpdatedAtToNow();
    // A project with an empty name and no location, stored alongside the others.
    added(store->add(std::make_unique<XcodeProject>(QUuid::createUuid(), QString(),
                                                    QDateTime::currentDateTime(), QUrl())));
    before = attributesOf(*store);
  }
  const std::unique_ptr<ProjectStore> reopened = openStore();
  const QList<XcodeProjectAttributes> after = attributesOf(*reopened);
  // Sorted by name: the empty name comes first, then App, then Zeta, which is why index 1 is App
  // and index 0 has no location.
  EXPECT_EQ(after, before);
  ASSERT_EQ(after.size(), 3);
  EXPECT_EQ(after[1].name, u"App.xcodeproj"_s);
  EXPECT_TRUE(after[1].updatedAt.isValid());
  EXPECT_TRUE(after[0].url.isEmpty());
  // A restored project waits for the window to start its watchers.
  EXPECT_FALSE(reopened->projects()[1]->tressloWatcherURL());
}

TEST_F(ProjectStoreTests, DuplicateLocationUpdatesOnlyNameLocationAndUpdatedAt) {
  std::unique_ptr<ProjectStore> store = openStore();
  XcodeProject* stored = added(store->add(newProject(u"App.xcodeproj"_s)));
  const XcodeProjectAttributes original = stored->attributes();

  // The same name gives the same location, so the store reports a duplicate instead of adding it.
  auto outcome = store->add(newProject(u"App.xcodeproj"_s));
  ASSERT_TRUE(std::holds_alternative<DuplicateProject>(outcome));
  DuplicateProject& duplicate = std::get<DuplicateProject>(outcome);
  EXPECT_EQ(duplicate.stored, stored);
  EXPECT_EQ(duplicate.message(), u"App.xcodeproj has already been added."_s);
  duplicate.candidate->setName(QString());
  // With no candidate name, the message falls back to "Project".
  EXPECT_EQ(duplicate.message(), u"Project has already been added."_s);

  duplicate.candidate->setName(u"Renamed.xcodeproj"_s);
  // update takes the name and a new updatedAt from the candidate and keeps the stored uuid and
  // createdAt, as the expected value built from original shows.
  store->update(*stored, *duplicate.candidate);
  XcodeProjectAttributes expected = original;
  expected.name = u"Renamed.xcodeproj"_s;
  expected.updatedAt = stored->updatedAt();
  EXPECT_TRUE(expected.updatedAt.isValid());
  EXPECT_EQ(stored->attributes(), expected);

  store.reset();
  EXPECT_EQ(attributesOf(*openStore()), QList<XcodeProjectAttributes>{expected});
}

// A project added while the app runs shows its file's settings at once and follows outside changes, so the
// first edit never starts from the defaults.
TEST_F(ProjectStoreTests, AddedProjectIsLoadedAndWatchedAtOnce) {
  std::unique_ptr<ProjectStore> store = openStore();
  // The configuration is written before the add, beside App.xcodeproj, where the project looks for
  // its .tresslo.
  writeFile(directory.filePath(u".tresslo"_s), R"({"lineLength": 120})");
  XcodeProject* project = added(store->add(newProject(u"App.xcodeproj"_s)));
  const auto lineLength = [project] { return project->config().entry<ConfigValueNum>(ConfigKey::lineLength); };
  EXPECT_TRUE(lineLength()->on);
  EXPECT_EQ(lineLength()->valueConstant, 120);

  writeFile(directory.filePath(u".tresslo"_s), R"({"lineLength": 90})");
  // The rewrite is picked up by the watcher started at add, with no reload call.
  EXPECT_TRUE(QTest::qWaitFor([&] { return lineLength()->valueConstant == 90; }));
}

// Changes of one event-loop turn reach the database together, once the turn is over.
TEST_F(ProjectStoreTests, RecordsChangedInOneTurnAreWrittenTogetherAfterIt) {
  std::unique_ptr<ProjectStore> store = openStore();
  QList<XcodeProject*> projects;
  for (const QString& name : {u"A.xcodeproj"_s, u"B.xcodeproj"_s, u"C.xcodeproj"_s})
    projects.append(added(store->add(newProject(name))));
  // Runs the pending turn so the adds are written and only the renames below are pending.
  QCoreApplication::processEvents();
  // Each call opens a second store on the same file, so it sees only what has been written.
  const auto storedNames = [this] {
    QStringList names;
    for (const XcodeProjectAttributes& attributes : attributesOf(*openStore())) names.append(attributes.name);
    return names;
  };
  for (XcodeProject* project : projects) project->setName(u"Renamed "_s + project->name());
  // Before the turn ends, the database still holds the old names.
  EXPECT_EQ(storedNames(), (QStringList{u"A.xcodeproj"_s, u"B.xcodeproj"_s, u"C.xcodeproj"_s}));
  QCoreApplication::processEvents();
  EXPECT_EQ(storedNames(),
            (QStringList{u"Renamed A.xcodeproj"_s, u"Renamed B.xcodeproj"_s, u"Renamed C.xcodeproj"_s}));
}

TEST_F(ProjectStoreTests, RemovedProjectsAreGoneAndHearNoMoreEvents) {
  std::unique_ptr<ProjectStore> store = openStore();
  ASSERT_TRUE(QDir(directory.path()).mkpath(u"App.xcodeproj"_s));
  QPointer<XcodeProject> removed = added(store->add(newProject(u"App.xcodeproj"_s)));
  added(store->add(newProject(u"Kept.xcodeproj"_s)));
  // The watcher exists because the project was added while the store ran.
  ASSERT_TRUE(removed->tressloWatcherURL());

  // The change is waiting in the watcher when the project goes.
  QFile file(directory.filePath(u".tresslo"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  store->remove({removed.data()});
  // The QPointer is cleared, so remove deletes the project at once.
  EXPECT_FALSE(removed);
  // Waits long enough for the pending event to be delivered, which must reach no removed project.
  QTest::qWait(3 * FileChangeWatcher::latency);

  store.reset();
  const std::unique_ptr<ProjectStore> reopened = openStore();
  ASSERT_EQ(reopened->projects().size(), 1);
  EXPECT_EQ(reopened->projects()[0]->name(), u"Kept.xcodeproj"_s);
}

void writeForeignDatabase(const QString& path, const char* sql) {
  QDir().mkpath(QFileInfo(path).path());
  sqlite3* database = nullptr;
  // encodeName gives the local 8-bit path that sqlite3_open expects.
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

TEST_F(ProjectStoreTests, UnreadableDatabaseIsMovedAsideAndAFreshOneStarted) {
  const struct {
    const char* file;
    std::function<void(const QString&)> write;
  } cases[] = {
      {"not a database", [](const QString& path) { writeFile(path, QByteArray(4096, 'x')); }},
      {"a later schema", [](const QString& path) { writeForeignDatabase(path, "PRAGMA user_version = 9"); }},
      {"somebody else's table",
       [](const QString& path) { writeForeignDatabase(path, "CREATE TABLE projects (other TEXT)"); }},
  };
  for (const auto& unreadable : cases) {
    SCOPED_TRACE(unreadable.file);
    // Wipes the temporary directory each time, so only this case's moved-aside file is counted.
    QDir(directory.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(directory.path()));
    unreadable.write(databasePath);
    QFile original(databasePath);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();

    testing::internal::CaptureStderr();
    std::unique_ptr<ProjectStore> store = openStore();
    const std::string errorOutput = testing::internal::GetCapturedStderr();
    // One stderr line per case, the notice about moving the file.
    EXPECT_EQ(std::count(errorOutput.begin(), errorOutput.end(), '\n'), 1) << errorOutput;
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->projects().isEmpty());
    added(store->add(newProject(u"App.xcodeproj"_s)));
    store.reset();
    // The fresh database keeps its writes across a reopen.
    EXPECT_EQ(openStore()->projects().size(), 1);

    const QStringList movedAside = QDir(QFileInfo(databasePath).path()).entryList({u"*.unreadable-*"_s});
    ASSERT_EQ(movedAside.size(), 1);
    QFile kept(QFileInfo(databasePath).dir().filePath(movedAside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The moved-aside file holds the original bytes unchanged.
    EXPECT_EQ(kept.readAll(), originalBytes);
  }
}

}  // namespace
}  // namespace vexlo
