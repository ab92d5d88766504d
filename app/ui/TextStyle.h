#pragma once

#include <QFont>
#include <QLabel>

namespace vexlo {

// The text styles the views use, scaled from the application font.
enum class TextStyle { body, title, title2, caption };

QFont font(TextStyle style);
// A label showing Markdown (bold, code type) in the given style and palette role.
QLabel* markdownLabel(const QString& markdown, TextStyle style, QPalette::ColorRole role,
                      QWidget* parent = nullptr);

}  // namespace vexlo
