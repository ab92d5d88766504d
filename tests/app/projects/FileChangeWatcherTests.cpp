/*
 * Tests FileChangeWatcher, which calls a callback when one named entry in a directory changes.
 * Each test watches ".tresslo" in a temporary directory, changes files, and then lets the event
 * loop run for three times the watcher's latency so that batched inotify events can arrive,
 * counting callbacks in calls. The tests check which changes wake the callback, that other names,
 * nested entries and released watchers stay silent, and that each distinct event in a burst is
 * counted. They also check that a callback may destroy its own watcher, that watchers share one
 * inotify instance through DirectoryEvents, and that a folder that vanishes and returns is watched
 * again.
 */
#include "projects/FileChangeWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// Truncates and writes in place, so the file keeps its identity; replaceAtomically commits through
// QSaveFile, which puts a new file under the watched name.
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
    // Only a name; no file is created here, so each test sets up what it needs.
    watchedPath = directory.filePath(u".tresslo"_s);
  }

  std::unique_ptr<FileChangeWatcher> startWatcher() {
    // The callback captures this, so a watcher must be released before the fixture is.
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
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    // Sets the state each change needs: a file to rewrite, replace or delete, or no file for
    // create.
    if (change.existsBefore) {
      writeFile(watchedPath, "{}");
    } else {
      QFile::remove(watchedPath);
    }
    // The watcher is started after the setup and calls is zeroed, so only the applied change is
    // counted.
    const std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
    ASSERT_TRUE(watcher);
    calls = 0;
    change.apply(directory.path(), watchedPath);
    // At least one, because a single change such as a create and write can yield several events.
    EXPECT_GE(callsAfterSettling(), 1);
  }
}

TEST_F(FileChangeWatcherTests, OtherNamesDeeperEntriesAndReleasedWatchersStayQuiet) {
  ASSERT_TRUE(QDir(directory.path()).mkpath(u"sub/deeper"_s));
  std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
  ASSERT_TRUE(watcher);
  writeFile(directory.filePath(u"other.json"_s), "{}");
  writeFile(directory.filePath(u".tresslo.bak"_s), "{}");
  // A ".tresslo" two folders down must not count: only entries directly in the watched directory
  // match.
  writeFile(directory.filePath(u"sub/deeper/.tresslo"_s), "{}");
  EXPECT_EQ(callsAfterSettling(), 0);

  writeFile(watchedPath, "{}");
  // The write above is still pending in inotify when the watcher is released, yet neither it nor
  // the next write may reach the callback.
  watcher.reset();
  writeFile(watchedPath, "{ }");
  EXPECT_EQ(callsAfterSettling(), 0);
}

// inotify itself folds identical unread events into one, so the burst is made of different ones.
TEST_F(FileChangeWatcherTests, BurstsAreBatchedWithoutMergingEvents) {
  const std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
  ASSERT_TRUE(watcher);
  writeFile(watchedPath, "{}");  // creation and the completed write: two events
  // Waits for both events of the first write so they are not mixed into the next burst.
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, settleMilliseconds));
  QFile::remove(watchedPath);
  writeFile(watchedPath, "{ }");
  // Two earlier events plus the delete, the creation and the completed write gives 5: batching
  // delivers every distinct event.
  EXPECT_EQ(callsAfterSettling(), 5);
}

TEST_F(FileChangeWatcherTests, CallbackMayReleaseItsOwnWatcher) {
  std::unique_ptr<FileChangeWatcher> watcher =
      FileChangeWatcher::create(QUrl::fromLocalFile(watchedPath), [&] {
        ++calls;
        // Destroys the watcher from inside its own delivery.
        watcher.reset();
      });
  ASSERT_TRUE(watcher);
  writeFile(watchedPath, "{}");  // two events in one delivery; the second must not run
  // One call only: once the watcher is gone, the rest of the batch is dropped.
  EXPECT_EQ(callsAfterSettling(), 1);
  EXPECT_FALSE(watcher);
}

// The count of open inotify instances of this process.
int inotifyInstances() {
  int count = 0;
  for (const QString& descriptor : QDir(u"/proc/self/fd"_s).entryList(QDir::System | QDir::Files)) {
    char target[64] = {};
    const QByteArray path = "/proc/self/fd/" + descriptor.toLatin1();
    // readlink does not add a terminator, so the buffer is zeroed and at most 63 bytes are read;
    // each link that targets an inotify instance adds 1.
    if (::readlink(path.constData(), target, sizeof target - 1) > 0) count += std::string_view(target) == "anon_inode:inotify";
  }
  return count;
}

// Every watcher shares the app's one inotify instance, and a folder costs one watch however deep its tree.
TEST_F(FileChangeWatcherTests, WatchersShareOneInstanceAndOneWatchPerFolder) {
  // Fifty nested trees exist before any watcher starts, so their cost is already in the counts
  // taken below.
  for (int folder = 0; folder < 50; ++folder) ASSERT_TRUE(QDir(directory.path()).mkpath(u"tree/%1/a/b"_s.arg(folder)));
  const std::unique_ptr<FileChangeWatcher> first = startWatcher();
  ASSERT_TRUE(first);
  const int instances = inotifyInstances();
  const qsizetype watches = DirectoryEvents::instance()->watchCount();
  std::vector<std::unique_ptr<FileChangeWatcher>> more;
  for (int index = 0; index < 20; ++index) {
    // Twenty watchers of another name in the same directory must add no inotify instance and no
    // watch.
    more.push_back(FileChangeWatcher::create(QUrl::fromLocalFile(directory.filePath(u"App.xcodeproj"_s)), [] {}));
    ASSERT_TRUE(more.back());
  }
  EXPECT_EQ(inotifyInstances(), instances);
  EXPECT_EQ(DirectoryEvents::instance()->watchCount(), watches);
  more.clear();
  // Releasing them keeps the watch the first watcher still uses, and the write below shows that it
  // still fires.
  EXPECT_EQ(DirectoryEvents::instance()->watchCount(), watches);

  writeFile(watchedPath, "{}");
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, settleMilliseconds));
}

// A folder that goes and comes back (deleted and restored, or moved away and back) is watched again.
TEST_F(FileChangeWatcherTests, FolderThatComesBackIsWatchedAgain) {
  // The watched file sits two levels down, so its parent "work" can be removed as a whole.
  const QString project = directory.filePath(u"work/App"_s);
  ASSERT_TRUE(QDir().mkpath(project));
  watchedPath = project + u"/.tresslo"_s;
  const std::unique_ptr<FileChangeWatcher> watcher = startWatcher();
  ASSERT_TRUE(watcher);

  ASSERT_TRUE(QDir(directory.filePath(u"work"_s)).removeRecursively());
  // Deleting the tree counts as a change of the watched name.
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, settleMilliseconds));  // the file went with it
  ASSERT_TRUE(QDir().mkpath(project));
  // The 50 ms pause lets the creation events be read so that the restored folder is watched before
  // the write.
  QTest::qWait(50);  // the restored folders are followed once their creation events are read
  calls = 0;
  writeFile(watchedPath, "{}");
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, settleMilliseconds));

  ASSERT_TRUE(QDir().rename(project, directory.filePath(u"moved"_s)));
  QTest::qWait(50);
  // Moving the folder back brings the watched file back, which by itself wakes the callback.
  ASSERT_TRUE(QDir().rename(directory.filePath(u"moved"_s), project));
  calls = 0;
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, settleMilliseconds));  // it is there again, with the file
  calls = 0;
  writeFile(watchedPath, "{ }");
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, settleMilliseconds));
}

TEST_F(FileChangeWatcherTests, WatchesTheDirectoryThatHoldsTheEntry) {
  // With a trailing slash, the watched name is the last component without the slash and the
  // directory is its parent.
  const std::unique_ptr<FileChangeWatcher> watcher =
      FileChangeWatcher::create(QUrl::fromLocalFile(directory.filePath(u"App.xcodeproj/"_s)), [] {});
  ASSERT_TRUE(watcher);
  EXPECT_EQ(watcher->watchedFileName(), u"App.xcodeproj"_s);
  EXPECT_EQ(watcher->watchedDirectory(), directory.path());
  // A directory that does not exist gives no watcher.
  EXPECT_FALSE(FileChangeWatcher::create(QUrl::fromLocalFile(directory.filePath(u"gone/.tresslo"_s)), [] {}));
}

}  // namespace
}  // namespace vexlo
