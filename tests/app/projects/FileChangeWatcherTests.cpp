#include "projects/FileChangeWatcher.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(contents);
}

void replaceAtomically(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
  ASSERT_TRUE(file.commit());
}

// Long enough for inotify and the batching to deliver anything still due.
constexpr int settleMilliseconds = 3 * FileChangeWatcher::latency;

class FileChangeWatcherTests : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    watchedPath = directory.filePath(u".tresslo"_s);
  }

  std::unique_ptr<FileChangeWatcher> startWatcher() {
    return FileChangeWatcher::create(QUrl::fromLocalFile(watchedPath), [this] { ++calls; });
  }
  // Calls seen once the event loop has run for a while.
  int callsAfterSettling() {
    QTest::qWait(settleMilliseconds);
    return calls;
  }

  QTemporaryDir directory;
  QString watchedPath;
  int calls = 0;
};

TEST_F(FileChangeWatcherTests, ChangesOfTheWatchedNameWakeTheCallback) {
  const struct {
    const char* change;
    bool existsBefore;
    std::function<void(const QString& directory, const QString& watched)> apply;
  } changes[] = {
      {"create", false, [](const QString&, const QString& watched) { writeFile(watched, "{}"); }},
      {"rewrite", true, [](const QString&, const QString& watched) { writeFile(watched, "{ }"); }},
      {"atomic replace", true,
       [](const QString&, const QString& watched) { replaceAtomically(watched, "{}"); }},
      {"delete", true, [](const QString&, const QString& watched) { QFile::remove(watched); }},
      {"same name in a new subdirectory", false,
       [](const QString& directory, const QString&) {
         QDir(directory).mkpath(u"sub/deeper"_s);
         QTest::qWait(50);  // the new directory is watched once its creation event is read
         writeFile(directory + u"/sub/deeper/.tresslo"_s, "{}");
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    if (change.existsBefore) {
      writeFile(watchedPath, "{}");
    } else {
      QFile::remove(watchedPath);
    }
    const std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
    ASSERT_TRUE(watcher);
    calls = 0;
    change.apply(directory.path(), watchedPath);
    EXPECT_GE(callsAfterSettling(), 1);
  }
}

TEST_F(FileChangeWatcherTests, OtherNamesAndReleasedWatchersStayQuiet) {
  std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
  ASSERT_TRUE(watcher);
  writeFile(directory.filePath(u"other.json"_s), "{}");
  writeFile(directory.filePath(u".tresslo.bak"_s), "{}");
  EXPECT_EQ(callsAfterSettling(), 0);

  writeFile(watchedPath, "{}");
  watcher.reset();
  writeFile(watchedPath, "{ }");
  EXPECT_EQ(callsAfterSettling(), 0);
}

// inotify itself folds identical unread events into one, so the burst is made of different ones.
TEST_F(FileChangeWatcherTests, BurstsAreBatchedWithoutMergingEvents) {
  const std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
  ASSERT_TRUE(watcher);
  writeFile(watchedPath, "{}");  // creation and the completed write: two events
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, settleMilliseconds));
  QFile::remove(watchedPath);
  writeFile(watchedPath, "{ }");
  EXPECT_EQ(callsAfterSettling(), 5);
}

TEST_F(FileChangeWatcherTests, CallbackMayReleaseItsOwnWatcher) {
  std::unique_ptr<FileChangeWatcher> watcher =
      FileChangeWatcher::create(QUrl::fromLocalFile(watchedPath), [&] {
        ++calls;
        watcher.reset();
      });
  ASSERT_TRUE(watcher);
  writeFile(watchedPath, "{}");  // two events in one delivery; the second must not run
  EXPECT_EQ(callsAfterSettling(), 1);
  EXPECT_FALSE(watcher);
}

TEST_F(FileChangeWatcherTests, WatchesTheDirectoryThatHoldsTheEntry) {
  const std::unique_ptr<FileChangeWatcher> watcher =
      FileChangeWatcher::create(QUrl::fromLocalFile(directory.filePath(u"App.xcodeproj/"_s)), [] {});
  ASSERT_TRUE(watcher);
  EXPECT_EQ(watcher->watchedFileName(), u"App.xcodeproj"_s);
  EXPECT_EQ(watcher->watchedDirectory(), directory.path());
  EXPECT_FALSE(FileChangeWatcher::create(QUrl::fromLocalFile(directory.filePath(u"gone/.tresslo"_s)), [] {}));
}

}  // namespace
}  // namespace vexlo
