#include "model/LineDiff.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// The diff written one line per entry as " x", "-x" or "+x".
QString render(const QList<DiffLine>& diff) {
  QStringList rows;
  for (const DiffLine& line : diff)
    rows.append((line.kind == DiffLine::Kind::same ? u" "_s : line.kind == DiffLine::Kind::removed ? u"-"_s : u"+"_s) +
                line.text + u'@' + QString::number(line.line));
  return rows.join(u' ');
}

TEST(LineDiffTests, KeepsWhatItCanAndPutsRemovalsBeforeAdditions) {
  const struct {
    QStringList before, after;
    QString expected;
  } cases[] = {
      {{u"a"_s, u"b"_s}, {u"a"_s, u"b"_s}, u" a@1  b@2"_s},
      {{}, {u"a"_s}, u"+a@1"_s},
      {{u"a"_s}, {}, u"-a@1"_s},
      {{u"a"_s, u"b"_s, u"c"_s}, {u"a"_s, u"x"_s, u"c"_s}, u" a@1 -b@2 +x@2  c@3"_s},
      {{u"f(a, b)"_s, u"}"_s}, {u"f("_s, u"  a, b)"_s, u"}"_s}, u"-f(a, b)@1 +f(@1 +  a, b)@2  }@2"_s},
      {{u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"b"_s, u"c"_s, u"e"_s, u"d"_s}, u"-a@1  b@2  c@3 +e@3  d@4"_s},
  };
  for (const auto& test : cases) EXPECT_EQ(render(diffLines(test.before, test.after)), test.expected);
}

// Whatever the texts, the kept and removed lines give back the first and the kept and added ones the second,
// each with its own line numbers.
TEST(LineDiffTests, RebuildsBothTextsOfRandomEdits) {
  QRandomGenerator random(20);
  for (int round = 0; round < 200; ++round) {
    QStringList before, after;
    for (int index = random.bounded(30); index > 0; --index) before.append(QString::number(random.bounded(5)));
    for (int index = random.bounded(30); index > 0; --index) after.append(QString::number(random.bounded(5)));
    QStringList rebuiltBefore, rebuiltAfter;
    for (const DiffLine& line : diffLines(before, after)) {
      if (line.kind != DiffLine::Kind::added) {
        EXPECT_EQ(line.line, rebuiltBefore.size() + 1);
        rebuiltBefore.append(line.text);
      }
      if (line.kind != DiffLine::Kind::removed) rebuiltAfter.append(line.text);
      if (line.kind == DiffLine::Kind::added) EXPECT_EQ(line.line, rebuiltAfter.size());
    }
    ASSERT_EQ(rebuiltBefore, before);
    ASSERT_EQ(rebuiltAfter, after);
  }
}

}  // namespace
}  // namespace vexlo
