#pragma once

#include <QSizeF>
#include <QWidget>

class QCheckBox;
class QTextEdit;

namespace vexlo {

// A preview's sample source, or the engine's formatted text, in a monospaced column with invisibles drawn
// as glyphs and comments coloured. Switching between the two cross-fades.
class VexloContentProjectTressloCodeView : public QWidget {
  Q_OBJECT

 public:
  VexloContentProjectTressloCodeView(const QString& code, const QString& formatted, QSizeF size,
                                     QWidget* parent = nullptr);

  bool showInvisibles() const { return showInvisibles_; }
  bool showFormatted() const { return showFormatted_; }
  void setShowInvisibles(bool show);
  void setShowFormatted(bool show);

  QTextEdit* textView() const { return text_; }
  QCheckBox* showInvisiblesBox() const { return invisiblesBox_; }
  QCheckBox* showFormattedBox() const { return formattedBox_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void crossFade();

  QString code_;
  QString formatted_;
  bool showInvisibles_ = true;
  bool showFormatted_ = false;
  QTextEdit* text_;
  QCheckBox* invisiblesBox_;
  QCheckBox* formattedBox_;
};

}  // namespace vexlo
