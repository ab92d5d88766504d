#pragma once

#include "ui/TextStyle.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vexlo {

// A symbol over a Markdown message, both in the secondary text colour: the empty and error states of the
// window.
class VexloContentInfoMessageView : public QWidget {
  Q_OBJECT

 public:
  VexloContentInfoMessageView(const QString& image, int imageSize, const QString& message,
                              TextStyle messageFont, QWidget* parent = nullptr);

  const QString& message() const { return message_; }

 protected:
  QVBoxLayout* stack() const { return stack_; }

 private:
  QString message_;
  QVBoxLayout* stack_;
};

}  // namespace vexlo
