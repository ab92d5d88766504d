#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace vexlo {

// A symbol or picture at a fixed size. A symbol takes its colour from a palette role, so it follows the
// appearance; a picture keeps its own colours.
class SymbolView : public QWidget {
  Q_OBJECT

 public:
  SymbolView(const QString& name, int size, std::optional<QPalette::ColorRole> tintRole,
             QWidget* parent = nullptr);

  const QString& name() const { return name_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
  std::optional<QPalette::ColorRole> tintRole_;
};

}  // namespace vexlo
