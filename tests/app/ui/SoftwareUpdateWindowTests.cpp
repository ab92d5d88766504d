/*
 * Runs the updater and its window end to end against a LoopbackHttpServer, with the app claiming
 * version 1.2. SetUp stores the server's feed URL, and offer() serves a 1.3 item signed by
 * UpdateSigner. check() then starts a user or background check and waits until the updater reports
 * found, not found or failed before returning the driver's window. Downloads land in a temporary
 * folder, and locations the app opens are recorded by the fixture's workspace.
 */
#include "UiFixture.h"

#include "platform/NetworkUpdateFeed.h"
#include "platform/SoftwareUpdater.h"
#include "platform/UserDefaults.h"
#include "ui/SoftwareUpdateDriver.h"

#include "LoopbackHttpServer.h"
#include "UpdateFeedFixture.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {
namespace {

// The updater and its windows against a feed and packages served on loopback.
class SoftwareUpdateWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The updater reads the feed URL from the standard defaults, so it must be stored before any
    // check. TearDown also removes the skipped version so a skip cannot silence a later test.
    ASSERT_TRUE(UserDefaults::standard().setValue(SoftwareUpdater::feedURLKey, server.url(u"/feed.xml"_s).toString()));
  }
  void TearDown() override {
    UserDefaults::standard().removeValue(SoftwareUpdater::feedURLKey);
    UserDefaults::standard().removeValue(SoftwareUpdater::skippedVersionKey);
    UiFixture::TearDown();
  }

  // Offers 1.3 with `package` as its download, signed over `signedContent` (the package unless given).
  void offer(const QByteArray& package, const QByteArray& signedContent = {}) {
    server.serve(u"/vexlo_1.3_amd64.deb"_s, {200, package});
    server.serve(u"/feed.xml"_s,
                 {200, UpdateSigner::feed({signer.item(u"1.3"_s, server.url(u"/vexlo_1.3_amd64.deb"_s), package,
                                                        signedContent)})});
  }

  // Runs one check to its end; the window, shown or not.
  SoftwareUpdateWindow* check(bool userInitiated) {
    bool answered = false;
    // The context object ties the three connections to this call; they are dropped on return, so a
    // later check cannot flip a stale flag.
    QObject context;
    QObject::connect(&updater, &SoftwareUpdater::updateFound, &context, [&] { answered = true; });
    QObject::connect(&updater, &SoftwareUpdater::noUpdateFound, &context, [&] { answered = true; });
    QObject::connect(&updater, &SoftwareUpdater::checkFailed, &context, [&] { answered = true; });
    userInitiated ? updater.checkForUpdates() : updater.checkForUpdatesInBackground();
    // The flag turns on when any outcome signal fires, but the headline may still change
    // afterwards, which is why tests wait on it separately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    return driver.window();
  }

  static bool waitForHeadline(SoftwareUpdateWindow* window, const QString& headline) {
    return QTest::qWaitFor([&] { return window->headline() == headline; }, 5000);
  }

  QStringList downloads() const { return QDir(downloadFolder.path()).entryList(QDir::Files | QDir::Hidden); }

  LoopbackHttpServer server;
  UpdateSigner signer;
  QTemporaryDir downloadFolder;
  NetworkUpdateFeed feed{1s};
  SoftwareUpdater updater{feed, u"1.2"_s};
  SoftwareUpdateDriver driver{updater, workspace_, u"1.2"_s,
                              UpdateDownloadSettings{downloadFolder.path(), signer.publicKey(), 1s}};
  // A 300,000-byte block of one repeated byte serves as the download and, by default, as the
  // signed content.
  const QByteArray package = QByteArray(300'000, 'd');
};

TEST_F(SoftwareUpdateWindowTest, ANewVersionIsDownloadedVerifiedAndShownInTheFileManager) {
  offer(package);
  SoftwareUpdateWindow* window = check(false);
  ASSERT_TRUE(waitForHeadline(window, u"A new version of Vexlo is available!"_s));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->detail(), u"Vexlo 1.3 is now available—you have 1.2. Would you like to download it now?"_s);
  EXPECT_TRUE(window->releaseNotes()->toPlainText().startsWith(u"New in 1.3"_s));
  for (const QString& label : {u"Skip This Version"_s, u"Remind Me Later"_s}) EXPECT_NE(window->button(label), nullptr);
  ASSERT_NE(window->button(u"Download"_s), nullptr);
  EXPECT_TRUE(window->button(u"Download"_s)->isDefault());

  window->button(u"Download"_s)->click();
  EXPECT_TRUE(window->progressBar()->isVisible());
  ASSERT_TRUE(waitForHeadline(window, u"Vexlo 1.3 is ready to install"_s)) << window->detail().toStdString();
  EXPECT_EQ(downloads(), QStringList({u"vexlo_1.3_amd64.deb"_s}));
  EXPECT_EQ(workspace_.opened, QList<QUrl>({QUrl::fromLocalFile(downloadFolder.path())}));
}

TEST_F(SoftwareUpdateWindowTest, AForgedPackageIsDeletedAndTheErrorSaysWhy) {
  // The signature covers different bytes than the served package, so verification fails and the
  // downloaded file must no longer be in the folder.
  offer(package, "another package");
  SoftwareUpdateWindow* window = check(true);
  ASSERT_TRUE(waitForHeadline(window, u"A new version of Vexlo is available!"_s));
  window->button(u"Download"_s)->click();
  ASSERT_TRUE(waitForHeadline(window, u"Update Error"_s));
  EXPECT_EQ(window->detail(), u"The download's signature is not valid, so it was deleted."_s);
  EXPECT_EQ(downloads(), QStringList());
  EXPECT_TRUE(workspace_.opened.isEmpty());
}

TEST_F(SoftwareUpdateWindowTest, BackgroundChecksSpeakOnlyOfUpdatesAndSkippedOnesStayQuiet) {
  // An item for 1.2.0 counts as nothing newer than 1.2, so the background check stays hidden while
  // the user check reports being up to date.
  server.serve(u"/feed.xml"_s, {200, UpdateSigner::feed({signer.item(u"1.2.0"_s, server.url(u"/old.deb"_s), "x")})});
  EXPECT_FALSE(check(false)->isVisible());
  SoftwareUpdateWindow* window = check(true);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(waitForHeadline(window, u"You're up to date!"_s));
  window->button(u"OK"_s)->click();

  offer(package);
  window = check(true);
  ASSERT_TRUE(waitForHeadline(window, u"A new version of Vexlo is available!"_s));
  window->button(u"Skip This Version"_s)->click();
  EXPECT_FALSE(window->isVisible());
  // Once 1.3 is skipped, a background check finding it again shows nothing.
  EXPECT_FALSE(check(false)->isVisible());

  // A 500 response is a failure: silent in the background, and an error naming the HTTP status
  // when the user asked.
  server.serve(u"/feed.xml"_s, {500, "down"});
  EXPECT_FALSE(check(false)->isVisible());
  window = check(true);
  ASSERT_TRUE(waitForHeadline(window, u"Update Error"_s));
  EXPECT_EQ(window->detail(), u"The update server reported an error. HTTP 500 Error"_s);
}

}  // namespace
}  // namespace vexlo
