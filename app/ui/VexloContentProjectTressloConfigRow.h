#pragma once

#include "model/FormatItem.h"

#include "ui/Popover.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QToolButton;

namespace vexlo {

class ElidedLabel;

// The row of a single-option editor: the on checkbox, the title taking the free width, the editor's value
// controls, and the information button with its preview popover.
class VexloContentProjectTressloConfigRow : public QWidget {
  Q_OBJECT

 public:
  using Preview = std::function<std::optional<FormatItem>()>;

  VexloContentProjectTressloConfigRow(const QString& title, Preview preview, QWidget* parent = nullptr);

  QCheckBox* checkBox() const { return checkBox_; }
  QToolButton* infoButton() const { return infoButton_; }
  // The open preview, or null.
  Popover* popover() const { return popover_; }

  // A control placed between the checkbox and the title.
  void addLeading(QWidget* widget);
  // A value control placed between the title and the information button.
  void addControl(QWidget* widget);
  // Value controls are greyed while the option is off.
  void setControlsEnabled(bool enabled);

  // Opens the preview when there is one.
  void showPreview();

 private:
  QHBoxLayout* layout_;
  QCheckBox* checkBox_;
  ElidedLabel* title_;
  QToolButton* infoButton_;
  QList<QWidget*> controls_;
  QPointer<Popover> popover_;
  Preview preview_;
};

}  // namespace vexlo
