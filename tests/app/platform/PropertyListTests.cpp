/*
 * Tests writePropertyList and readPropertyList, which turn a QVariant tree into a property list
 * XML document and back. One round trip covers every supported value type, a document laid out as
 * macOS writes it is parsed, malformed documents read as an empty result, and values with no
 * property list type cannot be written.
 */
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

TEST(PropertyListTests, EveryTypeSurvivesWriteAndRead) {
  // Keys with typographic quotes and with XML special characters test escaping; each entry is a
  // different value type, including an empty dictionary and binary data holding a zero byte.
  const QVariantMap value{
      {u"NSUserKeyEquivalents"_s,
       QVariantMap{{u"Format File with \u2018tresslo\u2019"_s, u"^$i"_s}, {u"Escape <&>"_s, u"\"x\""_s}}},
      {u"flags"_s, QVariantList{true, false}},
      {u"count"_s, qint64{-42}},
      {u"ratio"_s, 0.1},
      {u"when"_s, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)},
      {u"bytes"_s, QByteArray("\x00\xff", 2)},
      {u"empty"_s, QVariantMap()},
  };
  const std::optional<QByteArray> document = writePropertyList(value);
  ASSERT_TRUE(document);
  // Reading back must give an equal QVariant, so each value must keep its type, such as qint64 for
  // count.
  EXPECT_EQ(readPropertyList(*document), QVariant(value));
}

TEST(PropertyListTests, ReadsDocumentsAsMacOSWritesThem) {
  const QByteArray document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n\t<key>NSUserKeyEquivalents</key>\n\t<dict>\n"
      "\t\t<key>Build</key>\n\t\t<string>@b</string>\n\t</dict>\n"
      "\t<key>count</key>\n\t<integer> 3 </integer>\n</dict>\n</plist>\n";
  // The spaces around the integer text are accepted and the value reads as a qint64.
  const QVariantMap expected{{u"NSUserKeyEquivalents"_s, QVariantMap{{u"Build"_s, u"@b"_s}}},
                             {u"count"_s, qint64{3}}};
  EXPECT_EQ(readPropertyList(document), QVariant(expected));
}

TEST(PropertyListTests, RejectsMalformedDocuments) {
  // Each is refused for its own reason: no input, no plist root, an empty root, a key without a
  // value, a value without a key, unparsable integer, real, date or data, an unknown element, two
  // root values, an unclosed document and content after the root.
  const char* const documents[] = {
      "",
      "<dict/>",
      "<plist/>",
      "<plist><dict><key>a</key></dict></plist>",
      "<plist><dict><string>a</string></dict></plist>",
      "<plist><integer>x</integer></plist>",
      "<plist><real>x</real></plist>",
      "<plist><date>yesterday</date></plist>",
      "<plist><data>*</data></plist>",
      "<plist><set/></plist>",
      "<plist><dict/><dict/></plist>",
      "<plist><dict><key>a</key><string>b</string>",
      "<plist><dict/></plist><plist/>",
  };
  for (const char* document : documents) {
    EXPECT_FALSE(readPropertyList(document)) << document;
  }
}

TEST(PropertyListTests, RefusesValuesWithoutPropertyListType) {
  // A QUrl and a null QVariant have no property list type, so no document is produced.
  EXPECT_FALSE(writePropertyList(QVariantMap{{u"link"_s, QUrl(u"https://example.com"_s)}}));
  EXPECT_FALSE(writePropertyList(QVariant()));
}

}  // namespace
}  // namespace vexlo
