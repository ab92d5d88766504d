/*
 * Drives SoftwareUpdater with a feed double that answers at once, so checks and their signals can
 * be counted without a network. The fixture isolates settings and stores the feed address under
 * SoftwareUpdater::feedURLKey before each test; the updater compares every offered version with
 * 1.2.
 */
#include "platform/SoftwareUpdater.h"

#include "platform/UpdateFeed.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include "IsolatedSettings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {
namespace {

// Offers a fixed version and counts the requests.
class FixedUpdateFeed : public UpdateFeed {
 public:
  QString latestVersion;
  QList<QUrl> requests;

  // Answers synchronously: an empty latestVersion gives a badFeed failure, otherwise one release
  // with that version. The version is dereferenced, so latestVersion must be a dotted version.
  void fetchReleases(const QUrl& url, std::function<void(const UpdateFeedResult&)> done) override {
    requests.append(url);
    if (latestVersion.isEmpty()) {
      done(UpdateFailure{UpdateFailure::Kind::badFeed, {}});
      return;
    }
    UpdateRelease release;
    release.version = *DottedVersion::fromString(latestVersion);
    done(QList<UpdateRelease>{release});
  }
};

class SoftwareUpdaterTests : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(UserDefaults::standard().setValue(SoftwareUpdater::feedURLKey, feedURL));
  }

  IsolatedSettings settings;
  const QString feedURL = u"https://updates.example.com/vexlo.xml"_s;
  FixedUpdateFeed feed;
  SoftwareUpdater updater{feed, u"1.2"_s};
};

TEST_F(SoftwareUpdaterTests, ChecksCompareTheFeedsVersionWithOurs) {
  QSignalSpy found(&updater, &SoftwareUpdater::updateFound);
  QSignalSpy notFound(&updater, &SoftwareUpdater::noUpdateFound);
  QSignalSpy failed(&updater, &SoftwareUpdater::checkFailed);

  // Against our 1.2: 1.10 is newer because parts compare as numbers, 1.2.0 equals 1.2, and the
  // empty version fails, so each signal fires once.
  for (const QString& latest : {u"1.10"_s, u"1.2.0"_s, QString()}) {
    feed.latestVersion = latest;
    updater.checkForUpdates();
  }
  EXPECT_EQ(feed.requests, QList<QUrl>(3, QUrl(feedURL)));
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0][0].value<UpdateRelease>().version.text(), u"1.10"_s);
  // The second argument of updateFound is true for a check the user started.
  EXPECT_TRUE(found[0][1].toBool());
  EXPECT_EQ(notFound.size(), 1);
  EXPECT_EQ(failed.size(), 1);

  // Deleting the settings file drops the stored feed address, so the background check fails with
  // noFeed without asking the feed, and its second argument marks it as not started by the user.
  QFile::remove(UserDefaults::standard().filePath());
  updater.checkForUpdatesInBackground();
  EXPECT_EQ(feed.requests.size(), 3);
  ASSERT_EQ(failed.size(), 2);
  EXPECT_EQ(failed[1][0].value<UpdateFailure>().kind, UpdateFailure::Kind::noFeed);
  EXPECT_FALSE(failed[1][1].toBool());
}

TEST_F(SoftwareUpdaterTests, NothingIsSentBeforeStartAndAutomaticChecksFollowTheInterval) {
  // A 20 ms interval lets the automatic schedule be seen within short waits.
  updater.setUpdateCheckInterval(20ms);
  QTest::qWait(100);
  EXPECT_TRUE(feed.requests.isEmpty());

  updater.start();
  // start sends nothing synchronously; at least two timed checks must then arrive within two
  // seconds.
  EXPECT_TRUE(feed.requests.isEmpty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return feed.requests.size() >= 2; }, 2000));

  // Once automatic checks are off, no further timed request is made.
  updater.setAutomaticallyChecksForUpdates(false);
  const qsizetype requests = feed.requests.size();
  QTest::qWait(100);
  EXPECT_EQ(feed.requests.size(), requests);
}

}  // namespace
}  // namespace vexlo
