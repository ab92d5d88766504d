/*
 * Tests the update check at three levels: DottedVersion parsing and ordering, readUpdateFeed
 * turning a signed feed document into releases or a badFeed failure, and SoftwareUpdater fetching
 * through NetworkUpdateFeed from a LoopbackHttpServer in this process. Feed documents are built by
 * UpdateSigner, whose items carry a signature over the package bytes. In the network tests each
 * check writes the feed address into isolated settings, starts a check and waits for the first of
 * the three result signals.
 */
#include "platform/NetworkUpdateFeed.h"
#include "platform/SoftwareUpdater.h"
#include "platform/UpdateFeedReader.h"
#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "IsolatedSettings.h"
#include "LoopbackHttpServer.h"
#include "UpdateFeedFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {
namespace {

TEST(DottedVersionTests, ComparesNumberByNumber) {
  // Dereferences the result, so it is used only for texts that parse.
  const auto version = [](const QString& text) { return *DottedVersion::fromString(text); };
  // Missing trailing parts count as zero: 1.2 equals 1.2.0 and is below 1.2.1, and 1.10 is above
  // 1.9 because parts compare as numbers.
  EXPECT_EQ(version(u"1.2"_s), version(u"1.2.0"_s));
  EXPECT_GT(version(u"1.10"_s), version(u"1.9"_s));
  EXPECT_LT(version(u"1.2"_s), version(u"1.2.1"_s));
  EXPECT_GT(version(u"2"_s), version(u"1.99.99"_s));
  // Refused: empty text, an empty part, a suffix, a leading letter, a leading space, a sign and a
  // trailing dot.
  for (const QString& bad : {u""_s, u"1..2"_s, u"1.2-beta"_s, u"v1.2"_s, u" 1.2"_s, u"1.+2"_s, u"1."_s})
    EXPECT_FALSE(DottedVersion::fromString(bad)) << bad.toStdString();
}

TEST(UpdateFeedReaderTests, ReadsEveryFieldOfARelease) {
  UpdateSigner signer;
  QString second = signer.item(u"1.4"_s, QUrl(u"https://example.com/vexlo_1.4.deb"_s), "package");
  // The second item is made to differ: a plain description, and a release notes link inserted
  // before pubDate.
  second.replace(u"<description vexlo:format=\"markdown\">"_s, u"<description>"_s)
      .replace(u"<pubDate>"_s,
               u"<vexlo:releaseNotesLink>https://example.com/notes.html</vexlo:releaseNotesLink><pubDate>"_s);
  const UpdateFeedResult result = readUpdateFeed(UpdateSigner::feed(
      {signer.item(u"1.3"_s, QUrl(u"https://example.com/vexlo_1.3.deb"_s), "package"), second}));
  // On failure the feed's message is printed to show why it was refused.
  ASSERT_TRUE(std::holds_alternative<QList<UpdateRelease>>(result)) << std::get<UpdateFailure>(result).message().toStdString();
  const auto& releases = std::get<QList<UpdateRelease>>(result);
  ASSERT_EQ(releases.size(), 2);
  const UpdateRelease& first = releases[0];
  EXPECT_EQ(first.title, u"Vexlo 1.3"_s);
  EXPECT_EQ(first.version.text(), u"1.3"_s);
  EXPECT_EQ(first.buildVersion, u"1.3.100"_s);
  EXPECT_EQ(first.publishedAt, QDateTime(QDate(2026, 12, 7), QTime(10, 0), Qt::UTC));
  EXPECT_TRUE(first.releaseNotesAreMarkdown);
  EXPECT_EQ(first.releaseNotes, u"## New in 1.3\n\n* Faster previews"_s);
  ASSERT_EQ(first.enclosures.size(), 1);
  EXPECT_EQ(first.enclosures[0].url, QUrl(u"https://example.com/vexlo_1.3.deb"_s));
  // 7 is the byte length of "package", the content that was signed.
  EXPECT_EQ(first.enclosures[0].length, 7);
  EXPECT_EQ(first.enclosures[0].signature, signer.sign("package"));
  EXPECT_FALSE(releases[1].releaseNotesAreMarkdown);
  EXPECT_EQ(releases[1].releaseNotesURL, QUrl(u"https://example.com/notes.html"_s));
}

TEST(UpdateFeedReaderTests, AnyBadReleaseMakesTheFeedBad) {
  UpdateSigner signer;
  const QString good = signer.item(u"1.3"_s, QUrl(u"https://example.com/a.deb"_s), "package");
  // Works on a copy, so every case starts from the unchanged good item.
  const auto replaced = [&](const QString& from, const QString& to) { return QString(good).replace(from, to); };
  const struct {
    const char* name;
    QByteArray document;
    const char* detail;
  } cases[] = {
      {"not XML", "this is not a feed", "Line 1: Start tag expected."},
      {"not RSS", "<html><body/></html>", "not an RSS document"},
      {"cut short", UpdateSigner::feed({good}).chopped(20), "Premature end of document"},
      {"version not dotted", UpdateSigner::feed({replaced(u">1.3<"_s, u">1.3 beta<"_s)}),
       "Release 1: its version \"1.3 beta\""},
      {"no version", UpdateSigner::feed({u"<item><title>x</title></item>"_s}), "Release 1: its version \"\""},
      {"no package", UpdateSigner::feed({QString(good).remove(QRegularExpression(u"<enclosure[^>]*>"_s))}),
       "offers no package"},
      {"no size", UpdateSigner::feed({replaced(u"length=\"7\""_s, u"length=\"lots\""_s)}), "has no size"},
      {"no signature", UpdateSigner::feed({replaced(u"vexlo:edSignature"_s, u"vexlo:signature"_s)}),
       "no Ed25519 signature"},
      {"short signature", UpdateSigner::feed({replaced(u"vexlo:edSignature=\""_s, u"vexlo:edSignature=\"AAAA"_s)}),
       "no Ed25519 signature"},
  };
  // Each document must fail as badFeed with a detail containing the given text; the lengthened
  // signature is refused with the same detail as a missing one.
  for (const auto& test : cases) {
    const UpdateFeedResult result = readUpdateFeed(test.document);
    ASSERT_TRUE(std::holds_alternative<UpdateFailure>(result)) << test.name;
    EXPECT_EQ(std::get<UpdateFailure>(result).kind, UpdateFailure::Kind::badFeed) << test.name;
    EXPECT_TRUE(std::get<UpdateFailure>(result).detail.contains(QLatin1StringView(test.detail)))
        << test.name << ": " << std::get<UpdateFailure>(result).detail.toStdString();
  }
}

// The real network stack against a feed served from this process.
class UpdateCheckTests : public testing::Test {
 protected:
  // Every version becomes an item whose package address points at this server; each call serves a
  // new feed at /feed.xml.
  void serveFeed(const QStringList& versions) {
    QStringList items;
    for (const QString& version : versions)
      items.append(signer.item(version, server.url(u"/vexlo_"_s + version + u".deb"_s), "package"));
    server.serve(u"/feed.xml"_s, {200, UpdateSigner::feed(items)});
  }

  // The outcome of one check: "found 1.3", "none" or the failure's kind.
  QString check(bool userInitiated, const QUrl& feedURL = {}) {
    // An empty feedURL means the feed this server serves.
    EXPECT_TRUE(UserDefaults::standard().setValue(SoftwareUpdater::feedURLKey,
                                                  (feedURL.isEmpty() ? server.url(u"/feed.xml"_s) : feedURL).toString()));
    QString outcome;
    // The connections belong to context, which is destroyed on return, so the lambdas holding
    // references to outcome are not called later.
    QObject context;
    QObject::connect(&updater, &SoftwareUpdater::updateFound, &context,
                     [&](const UpdateRelease& release, bool) { outcome = u"found "_s + release.version.text(); });
    QObject::connect(&updater, &SoftwareUpdater::noUpdateFound, &context, [&] { outcome = u"none"_s; });
    QObject::connect(&updater, &SoftwareUpdater::checkFailed, &context,
                     [&](const UpdateFailure& failure) { outcome = failure.message(); });
    // true runs a user-started check, false a background one.
    userInitiated ? updater.checkForUpdates() : updater.checkForUpdatesInBackground();
    // Waits up to five seconds; if no signal comes, outcome stays empty and that is returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.isEmpty(); }, 5000));
    return outcome;
  }

  IsolatedSettings settings;
  LoopbackHttpServer server;
  UpdateSigner signer;
  // The 300 ms limit is what makes the silent /slow.xml route fail quickly.
  NetworkUpdateFeed feed{300ms};
  SoftwareUpdater updater{feed, u"1.2"_s};
};

TEST_F(UpdateCheckTests, OffersTheNewestReleaseAboveOurs) {
  serveFeed({u"1.1"_s, u"1.2.0"_s});
  // Neither 1.1 nor 1.2.0 is above 1.2, so nothing is offered.
  EXPECT_EQ(check(true), u"none"_s);
  serveFeed({u"1.3"_s, u"1.10"_s, u"1.9"_s});
  // Of 1.3, 1.10 and 1.9 the newest by number is 1.10, even though it is not last in the feed.
  EXPECT_EQ(check(false), u"found 1.10"_s);
}

TEST_F(UpdateCheckTests, ASkippedVersionIsOfferedOnlyWhenAsked) {
  serveFeed({u"1.3"_s});
  // Skipping 1.3.0 also skips 1.3, as the two compare equal.
  updater.skipVersion(*DottedVersion::fromString(u"1.3.0"_s));
  EXPECT_EQ(check(false), u"none"_s);
  // A check the user starts offers the skipped version anyway.
  EXPECT_EQ(check(true), u"found 1.3"_s);
  serveFeed({u"1.3"_s, u"1.3.1"_s});
  // 1.3.1 is above the skipped version, so a background check offers it.
  EXPECT_EQ(check(false), u"found 1.3.1"_s);
}

TEST_F(UpdateCheckTests, EveryFailureSaysWhy) {
  server.serve(u"/bad.xml"_s, {200, "<rss><channel><item>"});
  server.serve(u"/broken.xml"_s, {500, "oops"});
  server.serve(u"/slow.xml"_s, {200, {}, LoopbackHttpServer::Behaviour::silent});
  EXPECT_TRUE(check(true, server.url(u"/bad.xml"_s)).startsWith(u"The update feed could not be read. Line 1"_s));
  EXPECT_EQ(check(true, server.url(u"/broken.xml"_s)), u"The update server reported an error. HTTP 500 Error"_s);
  EXPECT_EQ(check(true, server.url(u"/slow.xml"_s)), u"The update server did not answer in time."_s);
  QUrl plain = server.url(u"/feed.xml"_s);
  plain.setHost(u"example.com"_s);
  // Plain HTTP works against the loopback server, but the same address with host example.com is
  // refused for not using HTTPS.
  EXPECT_TRUE(check(true, plain).startsWith(u"Updates are only accepted over HTTPS."_s));
  // The server saw the three reachable paths once each, in order.
  EXPECT_EQ(server.requests(), QStringList({u"/bad.xml"_s, u"/broken.xml"_s, u"/slow.xml"_s}));

  QUrl closedPort = server.url(u"/feed.xml"_s);
  // Port 1 is expected to be closed, so the connection itself fails.
  closedPort.setPort(1);
  EXPECT_TRUE(check(true, closedPort).startsWith(u"The update server could not be reached."_s));
}

}  // namespace
}  // namespace vexlo
