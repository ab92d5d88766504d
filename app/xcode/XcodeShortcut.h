#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <array>

namespace vexlo {

// The two commands the formatter adds to Xcode's Editor menu.
enum class XcodeCommand { formatSelection, formatFile };
inline constexpr std::array allXcodeCommands{XcodeCommand::formatSelection, XcodeCommand::formatFile};

// Reading and encoding Xcode's key equivalents. A key equivalent is zero or more modifier symbols, "@"
// command, "~" option, "^" control, "$" shift, in that order, followed by one key character.
class XcodeShortcut {
 public:
  // Also the name of Xcode's defaults domain.
  static const QString xcodeBundleIdentifier;
  static const QString systemSettingsBundleIdentifier;
  // Key in Xcode's defaults of the dictionary from menu title to key equivalent.
  static const QString userKeyEquivalentsKey;

  static QString menuTitle(XcodeCommand command);
  static QString defaultKeyEquivalent(XcodeCommand command);
  // Key in our own settings of whether the user wants a shortcut for the command.
  static QString settingsKey(XcodeCommand command);

  // The command's key equivalent in Xcode's defaults, or its default when there is none.
  static QString currentShortcut(XcodeCommand command);

  // The key equivalent of a key press, or an empty text when the key has no character (a modifier or
  // function key alone). Qt's modifiers mean here what they mean on macOS: Control is command, Meta is
  // control. Letters are taken lower-case; shift is in the "$" symbol.
  static QString keyEquivalentString(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);

  // One key cap per character, as the keyboard shows them: "^~$i" gives ⌃ ⌥ ⇧ I.
  static QStringList keyCaps(const QString& keyEquivalent);
};

}  // namespace vexlo
