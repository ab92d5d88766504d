/*
 * Builds signed update feeds for tests. UpdateSigner makes a fresh libsodium signing key pair when
 * it is constructed. item renders one RSS item whose enclosure carries a base64 detached
 * signature, and feed wraps items in a channel that declares updateFeedNamespace. publicKey is
 * what a verifier needs to accept these signatures.
 */
#pragma once

#include "platform/UpdateFeedReader.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <sodium.h>

namespace vexlo {

// A signing key of the test's own, and feed documents whose packages it signs.
class UpdateSigner {
 public:
  UpdateSigner() {
    // sodium_init returns a negative value only on failure, and a positive one if libsodium is
    // already set up, so building several signers is fine.
    if (sodium_init() < 0) abort();
    publicKey_.resize(crypto_sign_PUBLICKEYBYTES);
    secretKey_.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey_.data()),
                        reinterpret_cast<unsigned char*>(secretKey_.data()));
  }

  const QByteArray& publicKey() const { return publicKey_; }

  QByteArray sign(const QByteArray& content) const {
    // A detached signature always has the fixed size crypto_sign_BYTES, so its length output is
    // passed as nullptr.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(content.constData()),
                         static_cast<unsigned long long>(content.size()),
                         reinterpret_cast<const unsigned char*>(secretKey_.constData()));
    return signature;
  }

  // One <item> offering `package` at `url`, signed over `signedContent` (the package itself unless given).
  QString item(const QString& version, const QUrl& url, const QByteArray& package,
               const QByteArray& signedContent = {}) const {
    // Only a null QByteArray, the default, means "sign the package"; an explicitly empty but
    // non-null one is signed as empty content. Passing other bytes gives an item whose signature
    // does not match its package.
    const QByteArray signature = sign(signedContent.isNull() ? package : signedContent).toBase64();
    // %1, the version, fills the title, the short version and the notes; the machine version
    // appends ".100". The length is the package size in bytes.
    return QStringLiteral(
               "<item><title>Vexlo %1</title><vexlo:version>%1.100</vexlo:version>"
               "<vexlo:shortVersionString>%1</vexlo:shortVersionString>"
               "<pubDate>Mon, 07 Dec 2026 10:00:00 +0000</pubDate>"
               "<description vexlo:format=\"markdown\"><![CDATA[## New in %1\n\n* Faster previews]]></description>"
               "<enclosure url=\"%2\" length=\"%3\" type=\"application/vnd.debian.binary-package\" "
               "vexlo:edSignature=\"%4\"/></item>")
        .arg(version, url.toString())
        .arg(package.size())
        .arg(QString::fromLatin1(signature));
  }

  static QByteArray feed(const QStringList& items) {
    return (QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:vexlo=\"") +
            QLatin1StringView(updateFeedNamespace) + QStringLiteral("\"><channel><title>Vexlo</title>") +
            items.join(QString()) + QStringLiteral("</channel></rss>"))
        .toUtf8();
  }

 private:
  QByteArray publicKey_;
  QByteArray secretKey_;
};

}  // namespace vexlo
