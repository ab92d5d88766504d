/*
 * Runs UpdateDownload against a LoopbackHttpServer and checks where the package is saved and when
 * it is thrown away. Each download is announced with a length and a signature from UpdateSigner,
 * checked against its public key, and ends in either finished with the saved path or failed with
 * an UpdateFailure. The tests compare the saved file's name or the failure message, and then list
 * what is left in the folder.
 */
#include "platform/UpdateDownload.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "LoopbackHttpServer.h"
#include "UpdateFeedFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {
namespace {

class UpdateDownloadTests : public testing::Test {
 protected:
  // Downloads what the server holds at `path`, announced as `package` signed over `signedContent`; the saved
  // file's name, or the failure's message.
  QString download(const QString& path, const QByteArray& package, const QByteArray& signedContent = {}) {
    UpdateEnclosure enclosure;
    enclosure.url = server.url(path);
    enclosure.length = package.size();
    // A null signedContent, the default, signs the package itself; other bytes give a signature
    // that cannot match what is served.
    enclosure.signature = signer.sign(signedContent.isNull() ? package : signedContent);
    // The 300 ms limit makes the silent /slow.deb route fail quickly.
    UpdateDownload download(enclosure, folder.path(), signer.publicKey(), 300ms);
    QString outcome;
    QObject::connect(&download, &UpdateDownload::finished, [&](const QString& saved) {
      outcome = QFileInfo(saved).fileName();
      // The file must land directly in the folder, whatever the address path.
      EXPECT_EQ(QFileInfo(saved).absolutePath(), QDir(folder.path()).absolutePath());
    });
    QObject::connect(&download, &UpdateDownload::failed,
                     [&](const UpdateFailure& failure) { outcome = failure.message(); });
    QSignalSpy progress(&download, &UpdateDownload::progressed);
    download.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.isEmpty(); }, 5000));
    // When progress was reported, its last total must equal the announced size.
    if (!progress.isEmpty()) EXPECT_EQ(progress.last()[1].toLongLong(), package.size());
    return outcome;
  }

  QStringList folderContents() const {
    // Hidden files are listed too, so a leftover partial or dot file would show up.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  LoopbackHttpServer server;
  UpdateSigner signer;
  QTemporaryDir folder;
  // 100,000 bytes of 'p'; its size is the announced length in every test.
  const QByteArray package = QByteArray(100'000, 'p');
};

TEST_F(UpdateDownloadTests, ASignedPackageIsKeptUnderAFreeName) {
  server.serve(u"/vexlo_1.3_amd64.deb"_s, {200, package});
  EXPECT_EQ(download(u"/vexlo_1.3_amd64.deb"_s, package), u"vexlo_1.3_amd64.deb"_s);
  // A second download with the same name gets " (2)" before the extension instead of replacing the
  // first.
  EXPECT_EQ(download(u"/vexlo_1.3_amd64.deb"_s, package), u"vexlo_1.3_amd64 (2).deb"_s);
  EXPECT_EQ(folderContents(), QStringList({u"vexlo_1.3_amd64 (2).deb"_s, u"vexlo_1.3_amd64.deb"_s}));
  QFile saved(QDir(folder.path()).filePath(u"vexlo_1.3_amd64.deb"_s));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), package);
  // The saved package is not executable by its owner.
  EXPECT_FALSE(saved.permissions() & QFileDevice::ExeUser);
}

TEST_F(UpdateDownloadTests, ANameFromTheAddressStaysAVisibleFileInTheFolder) {
  for (const QString& path : {u"/..%2F..%2Fevil.sh"_s, u"/.bashrc"_s, u"/downloads/"_s}) server.serve(path, {200, package});
  // The encoded ../ parts are dropped, leaving evil.sh; a leading dot is removed; an address
  // ending in a slash has no name, so vexlo-update is used.
  EXPECT_EQ(download(u"/..%2F..%2Fevil.sh"_s, package), u"evil.sh"_s);
  EXPECT_EQ(download(u"/.bashrc"_s, package), u"bashrc"_s);
  EXPECT_EQ(download(u"/downloads/"_s, package), u"vexlo-update"_s);
}

TEST_F(UpdateDownloadTests, AnythingButTheSignedPackageIsDeleted) {
  server.serve(u"/forged.deb"_s, {200, package});
  server.serve(u"/truncated.deb"_s, {200, package, LoopbackHttpServer::Behaviour::truncated});
  server.serve(u"/short.deb"_s, {200, package.left(10)});
  server.serve(u"/missing.deb"_s, {404, "gone"});
  server.serve(u"/slow.deb"_s, {200, {}, LoopbackHttpServer::Behaviour::silent});
  // The package arrives whole, but its signature was made over other bytes.
  EXPECT_EQ(download(u"/forged.deb"_s, package, "something else"),
            u"The download's signature is not valid, so it was deleted."_s);
  EXPECT_TRUE(download(u"/truncated.deb"_s, package).startsWith(u"The download was incomplete, so it was deleted."_s));
  // Only 10 of the 100000 announced bytes are served, and the message gives both numbers.
  EXPECT_EQ(download(u"/short.deb"_s, package),
            u"The download was incomplete, so it was deleted. 10 of 100000 bytes arrived."_s);
  EXPECT_EQ(download(u"/missing.deb"_s, package), u"The update server reported an error. HTTP 404 Error"_s);
  EXPECT_EQ(download(u"/slow.deb"_s, package), u"The update server did not answer in time."_s);
  // None of the failed downloads leaves any file, hidden or not, in the folder.
  EXPECT_EQ(folderContents(), QStringList());
}

}  // namespace
}  // namespace vexlo
