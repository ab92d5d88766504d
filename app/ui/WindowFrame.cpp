/*
 * Saves and restores a window's geometry under a given user defaults key.
 */
#include "ui/WindowFrame.h"

#include "platform/UserDefaults.h"

#include <QWidget>

namespace vexlo::WindowFrame {

bool restore(QWidget& window, const QString& key) {
  const QByteArray stored = UserDefaults::standard().value(key).toByteArray();
  // Empty data is rejected before restoreGeometry, which also returns false for data it cannot
  // read.
  return !stored.isEmpty() && window.restoreGeometry(stored);
}

void remember(const QWidget& window, const QString& key) {
  UserDefaults::standard().setValue(key, window.saveGeometry());
}

}  // namespace vexlo::WindowFrame
