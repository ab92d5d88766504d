/*
 * Checks that supportMailURL yields a valid mailto URL whose subject and body are percent-encoded,
 * with no raw space or newline left. Decoding the query must give back the readable subject and a
 * body carrying the app version and system line.
 */
#include "ui/SupportMail.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

TEST(SupportMail, SubjectAndBodyArePercentEncoded) {
  const QUrl url = supportMailURL(u"help@example.com"_s, u"1.0"_s, u"Debian 12"_s);
  ASSERT_TRUE(url.isValid());
  const QByteArray encoded = url.toEncoded();
  EXPECT_TRUE(encoded.startsWith("mailto:help@example.com?subject=%F0%9F%96%A5%20Vexlo:%201.0&body="))
      << encoded.data();
  EXPECT_FALSE(encoded.contains(' '));
  EXPECT_FALSE(encoded.contains('\n'));

  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"🖥 Vexlo: 1.0"_s);
  const QString body = query.queryItemValue(u"body"_s, QUrl::FullyDecoded);
  EXPECT_TRUE(body.startsWith(u"Thanks for taking the time to help us improve Vexlo\n\n"_s));
  EXPECT_TRUE(body.contains(u"● Vexlo: 1.0\n● macOS: Debian 12\n\n"_s));
  EXPECT_TRUE(body.endsWith(u"simply delete this text."_s));
}

}  // namespace
}  // namespace vexlo
