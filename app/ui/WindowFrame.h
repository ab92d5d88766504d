#pragma once

#include <QString>

class QWidget;

namespace vexlo {

// Where the user left a window, kept in the app's user defaults from one run to the next.
namespace WindowFrame {

// Puts the window where it was last left; false when nothing is stored. Qt keeps a restored window on a
// screen that exists now.
bool restore(QWidget& window, const QString& key);
void remember(const QWidget& window, const QString& key);

}  // namespace WindowFrame
}  // namespace vexlo
