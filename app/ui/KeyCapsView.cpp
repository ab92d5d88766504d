/*
 * Paints a key equivalent as rounded caps aligned to the right edge, or an accent-framed "Record
 * Shortcut" field while recording. The size hint takes the wider of the two, so switching modes
 * keeps the width. A click inside the view and the pointer leaving are only reported as signals;
 * the caller sets recording.
 */
#include "ui/KeyCapsView.h"

#include "ui/AppearancePalette.h"
#include "xcode/XcodeShortcut.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int capSize = 20;
constexpr qreal capRadius = 4;
constexpr int capSpacing = 4;
constexpr int recordingPadding = 8;
}  // namespace

KeyCapsView::KeyCapsView(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KeyCapsView::setKeyEquivalent(const QString& keyEquivalent) {
  caps_ = XcodeShortcut::keyCaps(keyEquivalent);
  updateGeometry();
  update();
}

void KeyCapsView::setRecording(bool recording) {
  recording_ = recording;
  updateGeometry();
  update();
}

QSize KeyCapsView::sizeHint() const {
  // Each cap takes its size plus the spacing, so three caps need 72 px. The height is one cap plus
  // 2 px for the 1.5 px frame offset.
  const int capsWidth = int(caps_.size()) * (capSize + capSpacing);
  const int recordingWidth = fontMetrics().horizontalAdvance(u"Record Shortcut"_s) + 2 * recordingPadding;
  return {qMax(capsWidth, recordingWidth), capSize + 2};
}

void KeyCapsView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor text = palette().color(isEnabled() ? QPalette::WindowText : QPalette::Dark);
  if (recording_) {
    // The half-pixel inset puts the 1 px border on pixel centres, so it draws without blurring
    // across two pixels.
    const QRectF field = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(AppearancePalette::namedColor(AppearancePalette::NamedColor::accent, palette()), 1));
    painter.setBrush(AppearancePalette::primary(palette(), 0.04));
    painter.drawRoundedRect(field, capRadius, capRadius);
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, u"Record Shortcut"_s);
    return;
  }
  // The trailing spacing is added back so the last cap ends flush with the right edge: with width
  // 80 and three caps, x starts at 12 and the caps sit at 12, 36 and 60.
  int x = width() - int(caps_.size()) * (capSize + capSpacing) + capSpacing;
  for (const QString& cap : caps_) {
    const QRectF frame(x + 0.5, 1.5, capSize - 1, capSize - 1);
    painter.setPen(QPen(AppearancePalette::primary(palette(), 0.35), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(frame, capRadius, capRadius);
    painter.setPen(text);
    painter.drawText(frame, Qt::AlignCenter, cap);
    x += capSize + capSpacing;
  }
}

void KeyCapsView::mouseReleaseEvent(QMouseEvent* event) {
  // The release must fall inside the view, so dragging off before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void KeyCapsView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit hoverEnded();
}

}  // namespace vexlo
