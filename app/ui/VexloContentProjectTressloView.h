#pragma once

#include "model/ConfigKey.h"

#include <QWidget>

#include <map>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace vexlo {

class FileChooser;
class RoundedBox;
class VexloContentProjectTressloBottomView;
class VexloContentProjectTressloConfigEditor;
class VexloContentProjectTressloConfigRulesView;
class Workspace;
class XcodeProject;

// One project's configuration: a card per option, narrowed by the search text, and the bottom bar. Cards
// are made once, so an editor's state lives as long as the screen.
class VexloContentProjectTressloView : public QWidget {
  Q_OBJECT

 public:
  VexloContentProjectTressloView(XcodeProject& project, Workspace& workspace, FileChooser& fileChooser,
                                 QWidget* parent = nullptr);

  XcodeProject& project() const { return project_; }
  const QString& search() const { return search_; }
  void setSearch(const QString& search);

  // The keys of the cards shown, top to bottom.
  QList<ConfigKey> shownKeys() const;
  VexloContentProjectTressloConfigEditor* editor(ConfigKey key) const;
  VexloContentProjectTressloBottomView* bottomView() const { return bottom_; }

 private:
  struct Card {
    RoundedBox* box = nullptr;
    VexloContentProjectTressloConfigEditor* editor = nullptr;
  };

  void showNotice();
  void arrangeCards();

  XcodeProject& project_;
  QString search_;
  QWidget* notice_;
  QLabel* noticeTitle_;
  QLabel* noticeDetail_;
  QScrollArea* scroll_;
  QVBoxLayout* cardsLayout_;
  std::map<ConfigKey, Card> cards_;
  VexloContentProjectTressloConfigRulesView* rulesView_ = nullptr;
  VexloContentProjectTressloBottomView* bottom_;
};

}  // namespace vexlo
