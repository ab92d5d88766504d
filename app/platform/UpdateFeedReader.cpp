/*
 * Parses an RSS update feed into releases. read() walks rss, then each channel, then each item,
 * skipping unknown elements; readItem() and readEnclosure() take fields from plain RSS and from
 * updateFeedNamespace. The first item that fails validation stops the whole parse, and its reason
 * is kept in failure_ with the item's one-based number. XML syntax errors report the parser's
 * line. An item needs a dotted version and at least one enclosure with an absolute URL, a positive
 * length and a 64-byte signature.
 */
#include "platform/UpdateFeedReader.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {

// An Ed25519 signature is always 64 bytes.
constexpr int signatureSize = 64;

class FeedReader {
 public:
  explicit FeedReader(const QByteArray& document) : xml_(document) {}

  UpdateFeedResult read() {
    // A parse error fails with its line; otherwise the first element must be rss.
    if (!xml_.readNextStartElement() && xml_.hasError()) return xmlFailure();
    if (xml_.name() != "rss"_L1) return fail(u"It is not an RSS document."_s);
    QList<UpdateRelease> releases;
    while (xml_.readNextStartElement()) {
      if (xml_.name() != "channel"_L1) {
        xml_.skipCurrentElement();
        continue;
      }
      while (xml_.readNextStartElement()) {
        if (xml_.name() != "item"_L1) {
          xml_.skipCurrentElement();
          continue;
        }
        // Numbers start at 1 and run across all channels. Parsing stops at the first bad item, so
        // its number is its position in the feed.
        std::optional<UpdateRelease> release = readItem(releases.size() + 1);
        // readItem gives nothing after failItem or on an XML error. The recorded reason wins,
        // otherwise the parser's error is used.
        if (!release) return failure_.value_or(xmlFailure());
        releases.append(std::move(*release));
      }
    }
    if (xml_.hasError()) return xmlFailure();
    return releases;
  }

 private:
  bool isOurs() const { return xml_.namespaceUri() == QLatin1StringView(updateFeedNamespace); }

  std::optional<UpdateRelease> readItem(qsizetype number) {
    UpdateRelease release;
    QString version;
    QString shortVersion;
    while (xml_.readNextStartElement()) {
      const auto name = xml_.name();
      // A title in the feed's own namespace is skipped and only the plain RSS title is kept.
      if (name == "title"_L1 && !isOurs()) {
        release.title = xml_.readElementText().trimmed();
      } else if (name == "pubDate"_L1) {
        release.publishedAt = QDateTime::fromString(xml_.readElementText().trimmed(), Qt::RFC2822Date);
      } else if (name == "description"_L1) {
        // Notes count as Markdown only when the description has format="markdown" in the feed's
        // namespace.
        release.releaseNotesAreMarkdown = xml_.attributes().value(QLatin1StringView(updateFeedNamespace),
                                                                  u"format"_s) == "markdown"_L1;
        release.releaseNotes = xml_.readElementText().trimmed();
      } else if (name == "enclosure"_L1) {
        std::optional<UpdateEnclosure> enclosure = readEnclosure(number);
        if (!enclosure) return std::nullopt;
        release.enclosures.append(std::move(*enclosure));
      } else if (isOurs() && name == "version"_L1) {
        version = xml_.readElementText().trimmed();
      } else if (isOurs() && name == "shortVersionString"_L1) {
        shortVersion = xml_.readElementText().trimmed();
      } else if (isOurs() && name == "releaseNotesLink"_L1) {
        release.releaseNotesURL = QUrl(xml_.readElementText().trimmed(), QUrl::StrictMode);
      } else {
        xml_.skipCurrentElement();
      }
    }
    if (xml_.hasError()) return std::nullopt;
    release.buildVersion = version;
    // The short version is compared when present and the build version is kept as given. Version
    // 1042 with shortVersionString 1.3 compares as 1.3.
    const QString compared = shortVersion.isEmpty() ? version : shortVersion;
    std::optional<DottedVersion> dotted = DottedVersion::fromString(compared);
    if (!dotted) {
      failItem(number, u"its version \"%1\" is not made of dotted numbers."_s.arg(compared));
      return std::nullopt;
    }
    release.version = *dotted;
    if (release.enclosures.isEmpty()) {
      failItem(number, u"it offers no package."_s);
      return std::nullopt;
    }
    return release;
  }

  std::optional<UpdateEnclosure> readEnclosure(qsizetype number) {
    const QXmlStreamAttributes attributes = xml_.attributes();
    UpdateEnclosure enclosure;
    // StrictMode makes a malformed address invalid instead of repairing it, so the check below
    // rejects it.
    enclosure.url = QUrl(attributes.value(u"url"_s).toString(), QUrl::StrictMode);
    bool hasLength = false;
    enclosure.length = attributes.value(u"length"_s).toLongLong(&hasLength);
    enclosure.type = attributes.value(u"type"_s).toString();
    // With AbortOnBase64DecodingErrors, malformed base64 gives a false result instead of partial
    // bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        attributes.value(QLatin1StringView(updateFeedNamespace), u"edSignature"_s).toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    // Skipping first moves the reader past the element whatever the checks decide.
    xml_.skipCurrentElement();
    // The checks run in order and only the first problem is reported.
    if (!enclosure.url.isValid() || enclosure.url.isRelative()) {
      failItem(number, u"a package has no valid address."_s);
    } else if (!hasLength || enclosure.length <= 0) {
      failItem(number, u"a package has no size."_s);
    } else if (!decoded || decoded.decoded.size() != signatureSize) {
      failItem(number, u"a package has no Ed25519 signature."_s);
    } else {
      enclosure.signature = decoded.decoded;
      return enclosure;
    }
    return std::nullopt;
  }

  void failItem(qsizetype number, const QString& why) {
    failure_ = UpdateFailure{UpdateFailure::Kind::badFeed, u"Release %1: %2"_s.arg(number).arg(why)};
  }

  UpdateFailure fail(const QString& detail) const { return {UpdateFailure::Kind::badFeed, detail}; }
  UpdateFailure xmlFailure() const {
    return fail(u"Line %1: %2"_s.arg(xml_.lineNumber()).arg(xml_.errorString()));
  }

  QXmlStreamReader xml_;
  std::optional<UpdateFailure> failure_;
};

}  // namespace

UpdateFeedResult readUpdateFeed(const QByteArray& document) { return FeedReader(document).read(); }

}  // namespace vexlo
