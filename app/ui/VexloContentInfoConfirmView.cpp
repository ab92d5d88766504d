/*
 * Adds one default button under the message. Pressing it reports a response to the given action,
 * either at once or after an OK/Cancel alert when a confirmation is set.
 */
#include "ui/VexloContentInfoConfirmView.h"

#include "ui/Alert.h"
#include "ui/MarkdownButton.h"

#include <QShortcut>
#include <QVBoxLayout>

namespace vexlo {

VexloContentInfoConfirmView::VexloContentInfoConfirmView(const QString& image, int imageSize,
                                                         const QString& message, TextStyle messageFont,
                                                         const QString& buttonLabel,
                                                         std::optional<Confirmation> alert,
                                                         Action buttonConfirm, QWidget* parent)
    : VexloContentInfoMessageView(image, imageSize, message, messageFont, parent),
      alert_(std::move(alert)),
      buttonConfirm_(std::move(buttonConfirm)),
      button_(new MarkdownButton(buttonLabel, this)) {
  button_->setDefault(true);
  stack()->addWidget(button_, 0, Qt::AlignHCenter);
  connect(button_, &QPushButton::clicked, this, &VexloContentInfoConfirmView::press);
  // The window's default button: Return presses it.
  auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(returnKey, &QShortcut::activated, button_, &QPushButton::click);
}

void VexloContentInfoConfirmView::press() {
  // A missing action is tolerated; the response is then dropped.
  const auto respond = [this](VexloContentInfoConfirmResponse response) {
    if (buttonConfirm_) buttonConfirm_(response);
  };
  // With no confirmation set, the action receives none straight away.
  if (!alert_) {
    respond(VexloContentInfoConfirmResponse::none);
    return;
  }
  // The alert's two buttons map to ok and cancel, each calling a copy of respond.
  Alert::show(
      this, alert_->alertTitle, alert_->alertMessage,
      {{alert_->alertOk, Alert::Role::normal, [respond] { respond(VexloContentInfoConfirmResponse::ok); }},
       {alert_->alertCancel, Alert::Role::cancel,
        [respond] { respond(VexloContentInfoConfirmResponse::cancel); }}});
}

}  // namespace vexlo
