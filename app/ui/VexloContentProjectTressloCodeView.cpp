/*
 * Shows one of two source texts read-only in a monospaced, non-wrapping QTextEdit, above a bar
 * with one checkbox per display flag. Each flag setter syncs its checkbox and calls render. render
 * runs prepareCode on the chosen text and colours the returned spans from the current palette.
 * Changing the formatted flag first lays a fading snapshot of the old text over the viewport, then
 * renders the new text.
 */
#include "ui/VexloContentProjectTressloCodeView.h"

#include "ui/CodeTextPreparation.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int textMargin = 12;
constexpr int barPadding = 20;
constexpr int barSpacing = 20;
constexpr int switchDuration = 200;
constexpr double largestScreenShare = 0.85;
}  // namespace

VexloContentProjectTressloCodeView::VexloContentProjectTressloCodeView(const QString& code,
                                                                       const QString& formatted, QSizeF size,
                                                                       QWidget* parent)
    : QWidget(parent),
      code_(code),
      formatted_(formatted),
      text_(new QTextEdit(this)),
      invisiblesBox_(new QCheckBox(u"Show Invisibles"_s, this)),
      formattedBox_(new QCheckBox(u"Show Formatted"_s, this)) {
  text_->setReadOnly(true);
  text_->setLineWrapMode(QTextEdit::NoWrap);
  text_->setFrameShape(QFrame::NoFrame);
  // The popover's bubble is the background, so its rounded corners show.
  text_->viewport()->setAutoFillBackground(false);
  text_->setAutoFillBackground(false);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->document()->setDocumentMargin(textMargin);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Plain);
  divider->setForegroundRole(QPalette::Midlight);

  auto* bar = new QWidget(this);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(barPadding, barPadding / 2, barPadding, barPadding / 2);
  barLayout->setSpacing(barSpacing);
  barLayout->addWidget(invisiblesBox_);
  barLayout->addWidget(formattedBox_);
  barLayout->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Stretch 1 gives the text all the height that the divider and bar leave.
  layout->addWidget(text_, 1);
  layout->addWidget(divider);
  layout->addWidget(bar);

  // The boxes take the field defaults before they are connected. A later toggle reaches the
  // setter, and the setter's equality check stops the setChecked echo from looping.
  invisiblesBox_->setChecked(showInvisibles_);
  formattedBox_->setChecked(showFormatted_);
  connect(invisiblesBox_, &QCheckBox::toggled, this, &VexloContentProjectTressloCodeView::setShowInvisibles);
  connect(formattedBox_, &QCheckBox::toggled, this, &VexloContentProjectTressloCodeView::setShowFormatted);

  // The requested size is capped at 85% of the screen's available area on each axis. For example,
  // 1000x1200 on a 1440x900 screen gives a cap of 1224x765, so the view becomes 1000x765.
  QSize wanted = size.toSize();
  // With no screen, the requested size is used unchanged.
  if (QScreen* screen = this->screen())
    wanted = wanted.boundedTo(screen->availableSize() * largestScreenShare);
  setFixedSize(wanted);
  render();
}

void VexloContentProjectTressloCodeView::setShowInvisibles(bool show) {
  if (show == showInvisibles_) return;
  showInvisibles_ = show;
  invisiblesBox_->setChecked(show);
  render();
}

void VexloContentProjectTressloCodeView::setShowFormatted(bool show) {
  if (show == showFormatted_) return;
  showFormatted_ = show;
  formattedBox_->setChecked(show);
  // The fade must come before render so that the grabbed viewport still holds the old text.
  crossFade();
  render();
}

void VexloContentProjectTressloCodeView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Span colours are resolved once into character formats, so they must be rebuilt when the
  // palette changes.
  if (event->type() == QEvent::PaletteChange) render();
}

void VexloContentProjectTressloCodeView::render() {
  const PreparedCode prepared = prepareCode(showFormatted_ ? formatted_ : code_, showInvisibles_);
  // setPlainText drops all earlier formatting, so every render starts uncoloured.
  text_->setPlainText(prepared.text);
  QTextCursor cursor(text_->document());
  for (const PreparedCode::Span& span : prepared.spans) {
    // Each span selects from start to start plus length and gets a foreground-only format; start 4
    // with length 3 colours characters 4 to 6.
    cursor.setPosition(int(span.start));
    cursor.setPosition(int(span.start + span.length), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(AppearancePalette::namedColor(span.color, palette()));
    cursor.setCharFormat(format);
  }
}

// The old text fades out over the new one, with the ease-in-out of the switch.
void VexloContentProjectTressloCodeView::crossFade() {
  // A hidden widget skips the snapshot and only renders.
  if (!isVisible()) return;
  auto* snapshot = new QLabel(text_->viewport());
  snapshot->setPixmap(text_->viewport()->grab());
  snapshot->setGeometry(text_->viewport()->rect());
  // Clicks pass through to the text underneath while the fade runs.
  snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* opacity = new QGraphicsOpacityEffect(snapshot);
  snapshot->setGraphicsEffect(opacity);
  snapshot->show();
  auto* fade = new QPropertyAnimation(opacity, "opacity", snapshot);
  fade->setDuration(switchDuration);
  fade->setEasingCurve(QEasingCurve::InOutQuad);
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  // The label owns its opacity effect and the animation, so deleting the label when the fade ends
  // removes all three.
  connect(fade, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
  fade->start();
}

}  // namespace vexlo
