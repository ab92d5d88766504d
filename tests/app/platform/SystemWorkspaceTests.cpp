/*
 * Runs a real process and checks that SystemWorkspace, given a map from an identifier to process
 * names, lists that process under the identifier and can force it to end. A copy of sleep under a
 * random eight-digit name keeps other processes on the machine from matching.
 */
#include "platform/SystemWorkspace.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

TEST(SystemWorkspaceTests, FindsAndEndsTheUsersProcessesOfAnIdentifier) {
  // A copy of sleep under a name no other process on this machine has.
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  // A random number below 100000000, padded with zeros to eight digits.
  const QString name =
      u"vxsleep%1"_s.arg(QRandomGenerator::global()->generate() % 100000000, 8, 10, QChar(u'0'));
  const QString program = directory.filePath(name);
  ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, program));

  const QString identifier = u"com.example.sleeper"_s;
  SystemWorkspace workspace({{identifier, {name}}});
  EXPECT_TRUE(workspace.runningApplications(identifier).isEmpty());
  EXPECT_TRUE(workspace.runningApplications(u"com.example.unknown"_s).isEmpty());

  QProcess sleeper;
  sleeper.start(program, {u"30"_s});
  ASSERT_TRUE(sleeper.waitForStarted());
  const QList<RunningApplication> running = workspace.runningApplications(identifier);
  ASSERT_EQ(running.size(), 1);
  EXPECT_EQ(running[0].processIdentifier, sleeper.processId());

  EXPECT_TRUE(workspace.forceTerminate(running[0]));
  ASSERT_TRUE(sleeper.waitForFinished(5000));
  // A forced end comes by a signal, which QProcess reports as a crash exit.
  EXPECT_EQ(sleeper.exitStatus(), QProcess::CrashExit);
  EXPECT_TRUE(workspace.runningApplications(identifier).isEmpty());
  // The process number may now belong to somebody else.
  EXPECT_FALSE(workspace.forceTerminate(running[0]));
}

}  // namespace
}  // namespace vexlo
