/*
 * Maps each Xcode command to its settings key, Editor menu title and default key equivalent
 * through a table indexed by the enum's value. It reads the key equivalent Xcode currently holds
 * for a command from Xcode's defaults. It also turns a Qt key press into a key-equivalent string,
 * and a key-equivalent string into key caps. The modifier table below serves both directions:
 * encoding walks it in order to emit symbols, and keyCaps looks each character up in it.
 */
#include "xcode/XcodeShortcut.h"

#include "platform/UserDefaults.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// One row per command. Rows must stand in enum order because factsOf indexes the array by the
// enum's value, which the static_assert below checks.
struct CommandFacts {
  XcodeCommand command;
  QStringView settingsKey;
  QStringView menuTitle;
  QStringView defaultKeyEquivalent;
};

constexpr CommandFacts commandFacts[] = {
    {XcodeCommand::formatSelection, u"formatSelection", u"Format Selection with \u2018tresslo\u2019",
     u"^~$i"},
    {XcodeCommand::formatFile, u"formatFile", u"Format File with \u2018tresslo\u2019", u"^$i"},
};

// The command's underlying value is the array index, so formatFile reads row 1.
const CommandFacts& factsOf(XcodeCommand command) { return commandFacts[std::size_t(command)]; }

// In the order key equivalents spell them.
constexpr struct {
  Qt::KeyboardModifier modifier;
  // symbol is what key-equivalent strings store; keyCap is the glyph keyCaps shows for it.
  char16_t symbol;
  char16_t keyCap;
} modifierSymbols[] = {
    {Qt::ControlModifier, u'@', u'\u2318'},
    {Qt::AltModifier, u'~', u'\u2325'},
    {Qt::MetaModifier, u'^', u'\u2303'},
    {Qt::ShiftModifier, u'$', u'\u21e7'},
};

// Letters come from the key code, lowered, so shift never makes them upper-case. Otherwise it
// takes the typed text when that is one printable character, then a printable key code. A modifier
// or function key alone, such as Key_Shift, gives empty.
QString keyCharacter(Qt::Key key, const QString& text) {
  // Qt's letter key codes equal the upper-case letters, so Key_A becomes "a".
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key).toLower();
  if (text.size() == 1 && text[0].isPrint()) return text;
  // With modifiers held the text may be a control character; below 0x100 a key code is its character.
  if (key > Qt::Key_Space && key < 0x100 && QChar(key).isPrint()) return QChar(key);
  return {};
}

}  // namespace

// Checked at compile time: reordering or adding a command without a matching row fails the build.
static_assert(
    [] {
      for (std::size_t index = 0; index < std::size(commandFacts); ++index) {
        if (commandFacts[index].command != allXcodeCommands[index]) return false;
      }
      return std::size(commandFacts) == allXcodeCommands.size();
    }(),
    "commandFacts is indexed by XcodeCommand");

const QString XcodeShortcut::xcodeBundleIdentifier = u"com.apple.dt.Xcode"_s;
const QString XcodeShortcut::systemSettingsBundleIdentifier = u"com.apple.systempreferences"_s;
const QString XcodeShortcut::userKeyEquivalentsKey = u"NSUserKeyEquivalents"_s;

QString XcodeShortcut::menuTitle(XcodeCommand command) { return factsOf(command).menuTitle.toString(); }

QString XcodeShortcut::defaultKeyEquivalent(XcodeCommand command) {
  return factsOf(command).defaultKeyEquivalent.toString();
}

QString XcodeShortcut::settingsKey(XcodeCommand command) { return factsOf(command).settingsKey.toString(); }

QString XcodeShortcut::currentShortcut(XcodeCommand command) {
  // Falls back to the default when Xcode's domain can't be opened, or when the entry is absent or
  // not a string.
  if (const std::optional<UserDefaults> xcode = UserDefaults::suite(xcodeBundleIdentifier)) {
    const QVariant equivalents = xcode->value(userKeyEquivalentsKey);
    // Any stored value other than a dictionary counts as no entries.
    if (equivalents.typeId() == QMetaType::QVariantMap) {
      const QVariant shortcut = equivalents.toMap().value(menuTitle(command));
      if (shortcut.typeId() == QMetaType::QString) return shortcut.toString();
    }
  }
  return defaultKeyEquivalent(command);
}

QString XcodeShortcut::keyEquivalentString(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                           const QString& text) {
  const QString character = keyCharacter(key, text);
  if (character.isEmpty()) return {};
  QString keyEquivalent;
  // Walks the table rather than the flags, so symbols always come out in table order.
  // Control+Shift+K gives "@$k".
  for (const auto& [modifier, symbol, keyCap] : modifierSymbols) {
    if (modifiers.testFlag(modifier)) keyEquivalent += QChar(symbol);
  }
  return keyEquivalent + character;
}

QStringList XcodeShortcut::keyCaps(const QString& keyEquivalent) {
  QStringList caps;
  // A character not found in the table is the key and shows upper-case: "@k" gives ⌘ and K.
  for (const QChar character : keyEquivalent) {
    const auto modifier =
        std::ranges::find(modifierSymbols, character.unicode(), [](const auto& m) { return m.symbol; });
    caps.append(modifier != std::end(modifierSymbols) ? QString(QChar(modifier->keyCap))
                                                      : QString(character).toUpper());
  }
  return caps;
}

}  // namespace vexlo
