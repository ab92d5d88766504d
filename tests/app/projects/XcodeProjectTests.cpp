/*
 * Tests XcodeProject: how a chosen location gives a project its name, kind and .tresslo path, and
 * how a project reads, saves, resets and creates that file and follows outside changes.
 * chooseProject drives OpenPanel with a FixedFileChooser that answers synchronously, so the open
 * callback has run before the function returns. XcodeProjectFileTests puts a real App.xcodeproj
 * folder in a temporary directory, with the .tresslo file beside it.
 */
#include "projects/XcodeProject.h"

#include "model/ConfigValueNum.h"
#include "platform/FileChooser.h"
#include "projects/OpenPanel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// Answers every request at once with the given locations, and remembers the request.
class FixedFileChooser : public FileChooser {
 public:
  explicit FixedFileChooser(QList<QUrl> chosen) : chosen_(std::move(chosen)) {}
  // Stores the request and calls done before returning, so callers need no event loop.
  void choose(const FileChooserRequest& request, std::function<void(const QList<QUrl>&)> done) override {
    request_ = request;
    done(chosen_);
  }
  const FileChooserRequest& request() const { return request_; }

 private:
  QList<QUrl> chosen_;
  FileChooserRequest request_;
};

// Also checks the title and the package extensions of the request that OpenPanel sends.
std::unique_ptr<XcodeProject> chooseProject(const QList<QUrl>& chosen) {
  FixedFileChooser chooser(chosen);
  std::unique_ptr<XcodeProject> chosenProject;
  bool completed = false;
  OpenPanel(chooser).open([&](std::unique_ptr<XcodeProject> project) {
    completed = true;
    chosenProject = std::move(project);
  });
  EXPECT_TRUE(completed);
  EXPECT_EQ(chooser.request().title, u"Add a Xcode Project File"_s);
  EXPECT_EQ(chooser.request().allowedPackageExtensions, QStringList({u"xcodeproj"_s, u"xcworkspace"_s}));
  return chosenProject;
}

TEST(XcodeProjectTests, ChosenLocationGivesNameConfigurationFileAndKind) {
  const struct {
    QString chosen, name, tresslo;
    XcodeProjectKind kind;
  } cases[] = {
      {u"/Users/a/App/App.xcodeproj"_s, u"App.xcodeproj"_s, u"/Users/a/App/.tresslo"_s,
       XcodeProjectKind::xcodeproj},
      {u"/Users/a/W/Big.XCWORKSPACE"_s, u"Big.XCWORKSPACE"_s, u"/Users/a/W/.tresslo"_s,
       XcodeProjectKind::xcworkspace},
      {u"/Users/a/W/Big.xcworkspace/"_s, u"Big.xcworkspace"_s, u"/Users/a/W/.tresslo"_s,
       XcodeProjectKind::xcworkspace},
      {u"/Users/a/Notes.txt"_s, u"Notes.txt"_s, u"/Users/a/.tresslo"_s, XcodeProjectKind::unknown},
      {u"/Users/a/xcodeproj"_s, u"xcodeproj"_s, u"/Users/a/.tresslo"_s, XcodeProjectKind::unknown},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(qPrintable(expected.chosen));
    const std::unique_ptr<XcodeProject> project = chooseProject({QUrl::fromLocalFile(expected.chosen)});
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name(), expected.name);
    EXPECT_EQ(project->tressloURL(), QUrl::fromLocalFile(expected.tresslo));
    EXPECT_EQ(project->kind(), expected.kind);
    // A chosen project has no updatedAt yet, and these paths do not exist on disk.
    EXPECT_FALSE(project->updatedAt().isValid());
    EXPECT_FALSE(project->projectFileExists());
  }
  // An empty choice gives no project.
  EXPECT_FALSE(chooseProject({}));

  const XcodeProject withoutLocation(QUuid::createUuid(), {}, QDateTime::currentDateTime(), QUrl());
  EXPECT_EQ(withoutLocation.kind(), XcodeProjectKind::unknown);
  EXPECT_TRUE(withoutLocation.tressloURL().isEmpty());
  EXPECT_FALSE(withoutLocation.tressloFileExists());
}

// A project in a temporary directory, with its package and, when a test writes one, its .tresslo file.
class XcodeProjectFileTests : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(QDir(directory.path()).mkpath(u"App.xcodeproj"_s));
    tressloPath = directory.filePath(u".tresslo"_s);
    project =
        std::make_unique<XcodeProject>(QUuid::createUuid(), u"App.xcodeproj"_s, QDateTime::currentDateTime(),
                                       QUrl::fromLocalFile(directory.filePath(u"App.xcodeproj"_s)));
  }

  void writeTresslo(const QByteArray& text) {
    QFile file(tressloPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  nlohmann::json tressloContents() {
    QFile file(tressloPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // allow_exceptions is false, so bad text gives a discarded value that fails comparisons
    // instead of throwing.
    return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
  }
  std::shared_ptr<ConfigValueNum> lineLength() {
    return project->config().entry<ConfigValueNum>(ConfigKey::lineLength);
  }

  QTemporaryDir directory;
  QString tressloPath;
  std::unique_ptr<XcodeProject> project;
};

TEST_F(XcodeProjectFileTests, ReloadReadsWhatTheEngineReadsAndAlwaysMarksTheProjectUpdated) {
  // Both watchers exist at construction, since the location's folder exists.
  EXPECT_TRUE(project->watcherURL());
  EXPECT_TRUE(project->tressloWatcherURL());
  EXPECT_TRUE(project->projectFileExists());
  EXPECT_FALSE(project->tressloFileExists());

  writeTresslo(R"({"lineLength": 120})");
  project->reloadConfig();
  EXPECT_TRUE(lineLength()->on);
  EXPECT_EQ(lineLength()->valueConstant, 120);

  // Comments, unquoted keys and trailing commas are accepted in the file.
  writeTresslo("// a comment\n{lineLength: 110,}");
  project->reloadConfig();
  EXPECT_EQ(lineLength()->valueConstant, 110);

  // A malformed file, then no file at all; the null QByteArray marks the removal case. Both keep
  // the last good value of 110 and still move updatedAt forward.
  for (const QByteArray& unreadable : {QByteArray("{\"lineLength\": 80,,}"), QByteArray()}) {
    if (unreadable.isNull()) {
      QFile::remove(tressloPath);
    } else {
      writeTresslo(unreadable);
    }
    const QDateTime before = project->updatedAt();
    // The 2 ms pause lets the new updatedAt compare strictly greater at millisecond resolution.
    QTest::qWait(2);
    project->reloadConfig();
    EXPECT_EQ(lineLength()->valueConstant, 110);
    EXPECT_GT(project->updatedAt(), before);
  }
  EXPECT_FALSE(project->tressloFileExists());
}

TEST_F(XcodeProjectFileTests, SaveResetAndCreateWriteOnlyWhatTheyShould) {
  project->saveConfig();
  // Saving an untouched configuration writes only the version.
  EXPECT_EQ(tressloContents(), nlohmann::json({{"version", 1}}));

  writeTresslo(R"({"lineLength": 120})");
  project->reloadConfig();
  // The reset changes only memory: lineLength goes off at 100 while the file keeps 120.
  project->resetConfig();
  EXPECT_FALSE(lineLength()->on);
  EXPECT_EQ(lineLength()->valueConstant, 100);
  EXPECT_EQ(tressloContents(), nlohmann::json({{"lineLength", 120}}));

  // Creating never touches the project's configuration, and never a file that is there.
  project->reloadConfig();
  project->createTressloFile();
  EXPECT_EQ(tressloContents(), nlohmann::json({{"lineLength", 120}}));
  QFile::remove(tressloPath);
  // With the file gone, create writes only the version and leaves memory as it was; the reload
  // then reads the new file, where lineLength is off.
  project->createTressloFile();
  EXPECT_EQ(tressloContents(), nlohmann::json({{"version", 1}}));
  EXPECT_TRUE(lineLength()->on);
  project->reloadConfig();
  EXPECT_FALSE(lineLength()->on);
}

// A change the watcher has not reported yet is read, not written over, and the user is told.
TEST_F(XcodeProjectFileTests, SaveOverAnOutsideChangeReadsItInstead) {
  writeTresslo(R"({"lineLength": 120})");
  project->reloadConfig();
  // The file changes behind the project before any watcher event is handled.
  writeTresslo(R"({"lineLength": 80})");
  lineLength()->valueConstant = 130;
  // The save reads 80 from the file, drops the in-memory 130, and sets a notice for the user.
  project->saveConfig();
  EXPECT_EQ(tressloContents(), nlohmann::json({{"lineLength", 80}}));
  EXPECT_EQ(lineLength()->valueConstant, 80);
  EXPECT_FALSE(project->outsideChangeNotice().isEmpty());

  lineLength()->valueConstant = 130;
  // With no outside change this time, 130 is written and the notice is cleared.
  project->saveConfig();
  EXPECT_EQ(tressloContents(), nlohmann::json({{"lineLength", 130}}));
  EXPECT_TRUE(project->outsideChangeNotice().isEmpty());
}

TEST_F(XcodeProjectFileTests, WatchersReloadTheConfigurationAndRefreshTheProject) {
  writeTresslo(R"({"lineLength": 90})");
  // The project's own watcher reloads the file.
  EXPECT_TRUE(QTest::qWaitFor([&] { return lineLength()->valueConstant == 90; }));

  QSignalSpy updated(project.get(), &XcodeProject::updatedAtChanged);
  // Removing the package folder emits updatedAtChanged, and the project no longer finds its file.
  QDir(directory.path()).rmdir(u"App.xcodeproj"_s);
  EXPECT_TRUE(updated.wait());
  EXPECT_FALSE(project->projectFileExists());
}

}  // namespace
}  // namespace vexlo
