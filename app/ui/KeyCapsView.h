#pragma once

#include <QWidget>

namespace vexlo {

// A key equivalent as key caps (⌃ ⌥ ⇧ I), or "Record Shortcut" while waiting for a key press. Clicking asks
// to record; the pointer leaving ends it.
class KeyCapsView : public QWidget {
  Q_OBJECT

 public:
  explicit KeyCapsView(QWidget* parent = nullptr);

  void setKeyEquivalent(const QString& keyEquivalent);
  void setRecording(bool recording);
  const QStringList& caps() const { return caps_; }
  bool recording() const { return recording_; }

  QSize sizeHint() const override;

 signals:
  void clicked();
  void hoverEnded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QStringList caps_;
  bool recording_ = false;
};

}  // namespace vexlo
