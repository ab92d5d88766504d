/*
 * Exercises LoginItem through its autostart desktop entry file: registering writes the file,
 * unregistering removes it, and status reads it back. The fixture deletes the entry before and
 * after each test, so a file left by an earlier run cannot change the starting status.
 */
#include "platform/LoginItem.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class LoginItemTests : public testing::Test {
 protected:
  void SetUp() override { QFile::remove(item.entryPath()); }
  void TearDown() override { QFile::remove(item.entryPath()); }

  QByteArray entry() const {
    QFile file(item.entryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Named after the process, as test processes may run side by side.
  const QString name = u"vexlo-login-tests-"_s + QString::number(QCoreApplication::applicationPid());
  // The program path holds a space, a dollar sign, a double quote and a percent sign, so every
  // kind of quoting on the Exec line is exercised.
  LoginItem item{name, u"/opt/My Apps/$HOME/vex\"lo%"_s};
};

TEST_F(LoginItemTests, RegisteringWritesAnAutostartEntryWithTheProgramQuoted) {
  EXPECT_EQ(item.status(), LoginItem::Status::notRegistered);
  EXPECT_TRUE(item.entryPath().endsWith(u"/autostart/"_s + name + u".desktop"_s));
  // Unregistering with nothing registered still reports success.
  EXPECT_TRUE(item.unregisterApplication());

  ASSERT_TRUE(item.registerApplication());
  EXPECT_EQ(item.status(), LoginItem::Status::enabled);
  // Expected Exec value: the whole path in double quotes, each dollar sign and quote preceded by a
  // doubled backslash, and the percent sign doubled.
  EXPECT_EQ(entry(), "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
                         "\nExec=\"/opt/My Apps/\\\\$HOME/vex\\\\\"lo%%\"\nX-GNOME-Autostart-enabled=true\n");

  ASSERT_TRUE(item.unregisterApplication());
  EXPECT_EQ(item.status(), LoginItem::Status::notRegistered);
}

TEST_F(LoginItemTests, EntriesTheDesktopSkipsAreNotEnabled) {
  // After each registration one switch-off line is appended; status must then report the entry as
  // not registered.
  for (const char* switchedOff : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
    ASSERT_TRUE(item.registerApplication());
    QFile file(item.entryPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(switchedOff) + '\n');
    file.close();
    EXPECT_EQ(item.status(), LoginItem::Status::notRegistered) << switchedOff;
  }
}

}  // namespace
}  // namespace vexlo
