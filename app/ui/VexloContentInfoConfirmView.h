/*
 * Declares a message view with one button whose press reports none, ok or cancel to a callback,
 * after an alert built from a Confirmation when one is given.
 */
#pragma once

#include "ui/VexloContentInfoMessageView.h"

#include <functional>
#include <optional>

namespace vexlo {

class MarkdownButton;

// none means pressed with no confirmation set; ok and cancel are the alert's answers.
enum class VexloContentInfoConfirmResponse { none, ok, cancel };

// A message view with one button, which may first ask for confirmation.
class VexloContentInfoConfirmView : public VexloContentInfoMessageView {
  Q_OBJECT

 public:
  // The texts of the alert shown on a press; its two button labels default to OK and Cancel.
  struct Confirmation {
    QString alertTitle;
    QString alertMessage;
    QString alertOk = QStringLiteral("OK");
    QString alertCancel = QStringLiteral("Cancel");
  };
  using Action = std::function<void(VexloContentInfoConfirmResponse)>;

  VexloContentInfoConfirmView(const QString& image, int imageSize, const QString& message,
                              TextStyle messageFont, const QString& buttonLabel,
                              std::optional<Confirmation> alert, Action buttonConfirm,
                              QWidget* parent = nullptr);

  MarkdownButton* button() const { return button_; }

 private:
  void press();

  std::optional<Confirmation> alert_;
  Action buttonConfirm_;
  MarkdownButton* button_;
};

}  // namespace vexlo
