/*
 * Tests the XcodeShortcut helpers. They read each command's shortcut from the Xcode suite's user
 * key equivalents, falling back to built-in defaults. They also spell a Qt key press as a
 * key-equivalent string and split that string into key-cap symbols.
 */
#include "xcode/XcodeShortcut.h"

#include "XcodeDefaultsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

using XcodeShortcutTests = XcodeDefaultsFixture;

TEST_F(XcodeShortcutTests, CurrentShortcutFallsBackToTheDefaults) {
  EXPECT_EQ(XcodeShortcut::currentShortcut(XcodeCommand::formatSelection), u"^~$i"_s);
  EXPECT_EQ(XcodeShortcut::currentShortcut(XcodeCommand::formatFile), u"^$i"_s);
  EXPECT_EQ(XcodeShortcut::keyCaps(XcodeShortcut::currentShortcut(XcodeCommand::formatSelection)),
            QStringList({u"\u2303"_s, u"\u2325"_s, u"\u21e7"_s, u"I"_s}));

  const QString selection = XcodeShortcut::menuTitle(XcodeCommand::formatSelection);
  EXPECT_EQ(selection, u"Format Selection with \u2018tresslo\u2019"_s);
  // A non-map value, a map whose entry is a number, and an empty map must each fall back to the
  // default.
  const QVariant unusable[] = {u"not a dictionary"_s, QVariantMap{{selection, qint64{7}}}, QVariantMap()};
  for (const QVariant& equivalents : unusable) {
    writeXcodeKeyEquivalents(equivalents);
    EXPECT_EQ(XcodeShortcut::currentShortcut(XcodeCommand::formatSelection), u"^~$i"_s);
  }
  // Only the selection's title is written, so the file command keeps its default.
  writeXcodeKeyEquivalents(QVariantMap{{selection, u"@~k"_s}});
  EXPECT_EQ(XcodeShortcut::currentShortcut(XcodeCommand::formatSelection), u"@~k"_s);
  EXPECT_EQ(XcodeShortcut::currentShortcut(XcodeCommand::formatFile), u"^$i"_s);
}

TEST(XcodeShortcutKeyTests, KeyPressesSpellModifiersInOrderThenTheKey) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString expected;
  } presses[] = {
      {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, u"K"_s, u"@$k"_s},
      {Qt::Key_I, Qt::ShiftModifier | Qt::MetaModifier | Qt::AltModifier, u"\t"_s, u"~^$i"_s},
      {Qt::Key_K, Qt::NoModifier, u"k"_s, u"k"_s},
      {Qt::Key_1, Qt::ControlModifier, u"1"_s, u"@1"_s},
      {Qt::Key_BracketLeft, Qt::ControlModifier, u"\x1b"_s, u"@["_s},
      {Qt::Key_Shift, Qt::ShiftModifier, QString(), QString()},
      {Qt::Key_F5, Qt::ControlModifier, QString(), QString()},
  };
  // Modifiers come out in one fixed order however they were combined. The key comes from Qt::Key,
  // not the text, so tab or escape text still gives "i" or "[". A bare modifier or a key like F5
  // yields an empty string.
  for (const auto& press : presses) {
    EXPECT_EQ(XcodeShortcut::keyEquivalentString(press.key, press.modifiers, press.text), press.expected)
        << qPrintable(press.expected);
  }
  EXPECT_EQ(XcodeShortcut::keyCaps(u"@$k"_s), QStringList({u"\u2318"_s, u"\u21e7"_s, u"K"_s}));
}

}  // namespace
}  // namespace vexlo
