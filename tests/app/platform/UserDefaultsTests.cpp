/*
 * Tests a per-domain defaults store kept in a property-list file. Values written through one
 * UserDefaults copy are read back by fresh copies taken from suite, and a removal rewrites the
 * file on disk. Invalid domain names are refused, and a file that cannot be parsed is renamed
 * aside before the first write. The fixture's IsolatedSettings member lives for the whole of each
 * test.
 */
#include "platform/UserDefaults.h"

#include "IsolatedSettings.h"
#include "platform/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class UserDefaultsTests : public testing::Test {
 protected:
  // Lists every file in the defaults file's folder whose name starts with that file's name, hidden
  // ones included, so a moved-aside copy that keeps the name as a prefix is counted with the file
  // itself.
  static QStringList domainFiles() {
    const QFileInfo file(defaults().filePath());
    return file.dir().entryList({file.fileName() + u'*'}, QDir::Files | QDir::Hidden);
  }
  // Dereferences suite's result unchecked, relying on this dotted domain being one that suite
  // accepts.
  static UserDefaults defaults() { return *UserDefaults::suite(u"com.example.defaults-tests"_s); }

  IsolatedSettings settings;
};

TEST_F(UserDefaultsTests, ValuesPersistInThePropertyListFile) {
  // With no file yet, a missing key gives an invalid QVariant and boolValue returns the default it
  // is given.
  EXPECT_FALSE(defaults().value(u"formatFile"_s).isValid());
  EXPECT_TRUE(defaults().boolValue(u"formatFile"_s, true));

  UserDefaults writer = defaults();
  ASSERT_TRUE(writer.setValue(u"formatFile"_s, true));
  ASSERT_TRUE(writer.setValue(u"keys"_s, QVariantMap{{u"Build"_s, u"@b"_s}}));
  // Each read takes a fresh defaults() copy, so these checks see what writer stored and not just
  // writer's own state.
  EXPECT_FALSE(defaults().boolValue(u"missing"_s, false));
  EXPECT_TRUE(defaults().boolValue(u"formatFile"_s, false));
  EXPECT_EQ(defaults().value(u"keys"_s), QVariant(QVariantMap{{u"Build"_s, u"@b"_s}}));

  ASSERT_TRUE(writer.removeValue(u"formatFile"_s));
  QFile file(defaults().filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // After the removal the file holds only the keys map, so removing a key rewrites the file rather
  // than only forgetting the key in memory.
  EXPECT_EQ(readPropertyList(file.readAll()),
            QVariant(QVariantMap{{u"keys"_s, QVariantMap{{u"Build"_s, u"@b"_s}}}}));
}

TEST_F(UserDefaultsTests, DomainNamesMustNameAFileOfTheirOwn) {
  // An empty name, a parent reference, a path separator and a leading dot are each expected to be
  // refused.
  for (const QString& domain : {u""_s, u"../escape"_s, u"a/b"_s, u".hidden"_s}) {
    EXPECT_FALSE(UserDefaults::suite(domain)) << qPrintable(domain);
  }
  EXPECT_TRUE(UserDefaults::suite(u"com.apple.dt.Xcode"_s));
}

TEST_F(UserDefaultsTests, UnreadableFileIsMovedAsideBeforeAWrite) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(defaults().filePath()).path()));
  QFile file(defaults().filePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a property list");
  file.close();

  // Reading a file that is not a property list gives no value rather than an error.
  EXPECT_FALSE(defaults().value(u"formatFile"_s).isValid());
  testing::internal::CaptureStderr();
  UserDefaults writer = defaults();
  ASSERT_TRUE(writer.setValue(u"formatFile"_s, true));
  const std::string errorOutput = testing::internal::GetCapturedStderr();
  // Exactly one line on stderr, a single message about the moved-aside file.
  EXPECT_EQ(std::count(errorOutput.begin(), errorOutput.end(), '\n'), 1) << errorOutput;

  EXPECT_TRUE(defaults().boolValue(u"formatFile"_s, false));
  const QStringList files = domainFiles();
  // Two files: the newly written defaults file and the copy whose name contains ".unreadable-".
  ASSERT_EQ(files.size(), 2) << qPrintable(files.join(u", "));
  QFile movedAside(QFileInfo(defaults().filePath()).dir().filePath(files.filter(u".unreadable-"_s).value(0)));
  ASSERT_TRUE(movedAside.open(QIODevice::ReadOnly));
  EXPECT_EQ(movedAside.readAll(), "not a property list");
}

}  // namespace
}  // namespace vexlo
