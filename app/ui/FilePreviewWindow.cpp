/*
 * Builds the preview window: a header with the title, a status line and two mode buttons; a stack
 * of three pages (the side-by-side views, a diff view and a syntax-error list); and a findings
 * tree below them. The previewer drives updates: formattingStarted sets the status and
 * previewChanged runs showPreview, which rebuilds the formatted text, diff, line tints and
 * findings. Each project update re-derives the engine configuration and hands it to the previewer.
 * showPage picks the page from the mode and from whether the latest preview has syntax errors, so
 * setMode and showPreview both end there.
 */
#include "ui/FilePreviewWindow.h"

#include "model/EngineConfiguration.h"
#include "projects/XcodeProject.h"
#include "ui/MarkedCodeView.h"
#include "ui/TextStyle.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {

constexpr int margin = 10;
constexpr QSize initialSize(1100, 760);
// Translucent, so the marks read on light and dark backgrounds alike.
const QColor removedLineColor(230, 60, 60, 55);
const QColor addedLineColor(40, 170, 70, 55);
// These values double as stack indices, since the constructor inserts each page at its own value.
enum Page { sideBySidePage, changesPage, syntaxErrorPage };

// The content gets stretch 1, so the caption keeps its natural height and the content takes the
// rest.
QWidget* captioned(const QString& caption, QWidget* content) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, box);
  label->setFont(vexlo::font(TextStyle::caption));
  label->setForegroundRole(QPalette::Dark);
  layout->addWidget(label);
  layout->addWidget(content, 1);
  return box;
}

// Replaces the text, keeping the reader's place: a live update must not jump back to the top.
void replaceText(QPlainTextEdit* view, const QString& text) {
  // Equal text returns before setPlainText, which would also drop the reader's selection.
  if (view->toPlainText() == text) return;
  const int vertical = view->verticalScrollBar()->value();
  const int horizontal = view->horizontalScrollBar()->value();
  view->setPlainText(text);
  view->verticalScrollBar()->setValue(vertical);
  view->horizontalScrollBar()->setValue(horizontal);
}

void selectLine(QPlainTextEdit* view, int line) {
  // Lines are 1-based and blocks 0-based, and anything below 1 selects the first line. A line past
  // the end gives an invalid block and leaves the view as it was.
  const QTextBlock block = view->document()->findBlockByNumber(std::max(line, 1) - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  // The cursor is anchored at the block start, so moving it to the block end selects the whole
  // line; centerCursor then scrolls that line to the middle.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  view->setTextCursor(cursor);
  view->centerCursor();
}

}  // namespace

FilePreviewWindow::FilePreviewWindow(XcodeProject& project, QWidget* parent)
    : QWidget(parent, Qt::Window),
      project_(project),
      title_(new QLabel(this)),
      status_(new QLabel(this)),
      modes_(new QButtonGroup(this)),
      pages_(new QStackedWidget(this)),
      original_(new MarkedCodeView(this)),
      formatted_(new MarkedCodeView(this)),
      changes_(new MarkedCodeView(this)),
      syntaxErrorPage_(new QWidget(this)),
      syntaxErrors_(new QListWidget(syntaxErrorPage_)),
      findings_(new QTreeWidget(this)) {
  // The window frees itself when closed, which is how a window created by the launcher is
  // released.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(initialSize);
  title_->setFont(vexlo::font(TextStyle::title2));
  title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setForegroundRole(QPalette::Dark);

  auto* header = new QHBoxLayout;
  header->addWidget(title_);
  header->addWidget(status_, 1);
  // Button ids are the Mode values, so idClicked converts straight back to a Mode and setMode
  // finds the button by the same id. The initial check follows mode_, which is side by side.
  for (auto [mode, label] : {std::pair(Mode::sideBySide, u"Side by Side"_s), std::pair(Mode::changes, u"Changes"_s)}) {
    auto* button = new QToolButton(this);
    button->setText(label);
    button->setCheckable(true);
    button->setChecked(mode == mode_);
    modes_->addButton(button, static_cast<int>(mode));
    header->addWidget(button);
  }
  connect(modes_, &QButtonGroup::idClicked, this, [this](int id) { setMode(static_cast<Mode>(id)); });

  auto* sideBySide = new QSplitter(Qt::Horizontal, pages_);
  sideBySide->addWidget(captioned(u"Original"_s, original_));
  sideBySide->addWidget(captioned(u"Formatted"_s, formatted_));
  pages_->insertWidget(sideBySidePage, sideBySide);
  pages_->insertWidget(changesPage, changes_);
  auto* errorLayout = new QVBoxLayout(syntaxErrorPage_);
  errorLayout->setContentsMargins(0, 0, 0, 0);
  errorLayout->addWidget(markdownLabel(u"The file has **syntax errors**, so it cannot be formatted."_s,
                                       TextStyle::body, QPalette::WindowText, syntaxErrorPage_));
  errorLayout->addWidget(syntaxErrors_, 1);
  pages_->insertWidget(syntaxErrorPage, syntaxErrorPage_);

  findings_->setHeaderLabels({u"Line"_s, u"Rule"_s, u"Finding"_s});
  findings_->setRootIsDecorated(false);
  findings_->setUniformRowHeights(true);
  // Measuring thousands of findings on every update would stall a large file's preview.
  findings_->header()->setSectionResizeMode(QHeaderView::Interactive);
  // The line column gets 80 px and the rule column 260 px; the message column stretches over the
  // rest.
  findings_->setColumnWidth(0, 80);
  findings_->setColumnWidth(1, 260);
  findings_->header()->setStretchLastSection(true);
  // Each finding item keeps its line in column 0's UserRole. A line of 0 marks a finding without a
  // line, which revealLine ignores.
  auto reveal = [this](QTreeWidgetItem* item) { revealLine(item->data(0, Qt::UserRole).toInt()); };
  connect(findings_, &QTreeWidget::itemClicked, this, reveal);
  connect(findings_, &QTreeWidget::itemActivated, this, reveal);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(pages_);
  split->addWidget(captioned(u"Findings"_s, findings_));
  // The pages get three parts of the height to every one part for the findings.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->addLayout(header);
  layout->addWidget(split, 1);

  connect(&previewer_, &FilePreviewer::formattingStarted, this, [this] { status_->setText(u"Formatting…"_s); });
  connect(&previewer_, &FilePreviewer::previewChanged, this, &FilePreviewWindow::showPreview);
  connect(&project_, &XcodeProject::updatedAtChanged, this, &FilePreviewWindow::followConfiguration);
  // Applies the current configuration at once; later project updates apply it again through
  // updatedAtChanged.
  followConfiguration();
}

bool FilePreviewWindow::open(const QString& path, QString& error) {
  // A read failure returns before any label changes, with `error` as the previewer set it.
  if (!previewer_.open(path, error)) return false;
  const QString folder = QFileInfo(project_.url().toLocalFile()).absolutePath();
  // A path inside the project folder is shown relative to it: with folder "/a/b",
  // "/a/b/Src/x.swift" becomes "Src/x.swift". The added slash keeps "/a/bc/x.swift" from matching.
  const QString shown = path.startsWith(folder + u'/') ? path.mid(folder.size() + 1) : path;
  title_->setText(QFileInfo(path).fileName());
  title_->setToolTip(shown);
  setWindowTitle(u"%1 — %2"_s.arg(shown, project_.name()));
  // Only the original is filled here; the formatted text, diff and findings arrive through
  // showPreview.
  replaceText(original_, previewer_.source());
  return true;
}

void FilePreviewWindow::setMode(Mode mode) {
  mode_ = mode;
  // Checking the button by id keeps the group in step when the mode is set from code; the group is
  // exclusive by default, so the other button unchecks.
  modes_->button(static_cast<int>(mode))->setChecked(true);
  showPage();
}

void FilePreviewWindow::showPage() {
  const std::optional<FilePreview>& preview = previewer_.preview();
  // Syntax errors take the page whatever the mode is. Before any preview exists, the mode's own
  // page shows.
  if (preview && !preview->syntaxErrors.isEmpty()) {
    pages_->setCurrentIndex(syntaxErrorPage);
  } else {
    pages_->setCurrentIndex(mode_ == Mode::sideBySide ? sideBySidePage : changesPage);
  }
}

void FilePreviewWindow::followConfiguration() {
  auto configuration = engineConfiguration(project_.config());
  // The variant holds either an error message or a configuration. On an error the previewer is
  // left with whatever configuration it had before.
  if (const auto* error = std::get_if<QString>(&configuration)) {
    status_->setText(u"The configuration cannot be used: "_s + *error);
    return;
  }
  previewer_.setConfiguration(std::get<tresslo::Configuration>(configuration));
}

void FilePreviewWindow::showPreview() {
  const FilePreview& preview = *previewer_.preview();
  syntaxErrors_->clear();
  // Each syntax error is listed as "line:column: message".
  for (const SourceNote& error : preview.syntaxErrors)
    syntaxErrors_->addItem(u"%1:%2: %3"_s.arg(error.line).arg(error.column).arg(error.message));
  showPage();
  // When the preview is not formatted, the status gives the syntax error count or, with none, the
  // previewer's message. The findings are cleared, while the formatted and changes views keep
  // their earlier text and tints.
  if (!preview.isFormatted()) {
    const qsizetype errors = preview.syntaxErrors.size();
    status_->setText(errors == 0   ? u"The file could not be formatted: "_s + preview.error
                     : errors == 1 ? u"1 syntax error"_s
                                   : u"%1 syntax errors"_s.arg(errors));
    findings_->clear();
    return;
  }

  replaceText(formatted_, preview.formatted);
  // Each diff entry becomes a row prefixed "  ", "- " or "+ ". Removed lines are tinted at their
  // original line and added lines at their formatted line. In the changes view each is tinted at
  // the row just appended, since the list size after the append is that row's 1-based number. For
  // example, same, removed(2), added(2) tints rows 2 and 3.
  QStringList changedText;
  QHash<int, QColor> originalMarks, formattedMarks, changeMarks;
  for (const DiffLine& line : preview.diff) {
    switch (line.kind) {
      case DiffLine::Kind::same:
        changedText.append(u"  "_s + line.text);
        break;
      case DiffLine::Kind::removed:
        changedText.append(u"- "_s + line.text);
        originalMarks.insert(line.line, removedLineColor);
        changeMarks.insert(static_cast<int>(changedText.size()), removedLineColor);
        break;
      case DiffLine::Kind::added:
        changedText.append(u"+ "_s + line.text);
        formattedMarks.insert(line.line, addedLineColor);
        changeMarks.insert(static_cast<int>(changedText.size()), addedLineColor);
        break;
    }
  }
  replaceText(changes_, changedText.join(u'\n'));
  original_->setMarkedLines(std::move(originalMarks));
  formatted_->setMarkedLines(std::move(formattedMarks));
  changes_->setMarkedLines(std::move(changeMarks));

  findings_->clear();
  // The items are gathered first and added in a single call. A finding whose line is not above 0
  // leaves the Line column empty.
  QList<QTreeWidgetItem*> items;
  for (const SourceNote& finding : preview.findings) {
    auto* item = new QTreeWidgetItem({finding.line > 0 ? u"%1:%2"_s.arg(finding.line).arg(finding.column) : QString(),
                                      finding.rule, finding.message});
    item->setData(0, Qt::UserRole, finding.line);
    items.append(item);
  }
  findings_->addTopLevelItems(items);

  // For example "3 lines change · 1 finding", or "Already formatted · 0 findings".
  const qsizetype changed = preview.changedLineCount();
  const QString changes = changed == 0 ? u"Already formatted"_s
                                       : (changed == 1 ? u"1 line changes"_s : u"%1 lines change"_s.arg(changed));
  const qsizetype found = preview.findings.size();
  status_->setText(changes + u" · "_s + (found == 1 ? u"1 finding"_s : u"%1 findings"_s.arg(found)));
}

void FilePreviewWindow::revealLine(int line) {
  // Findings without a line, stored as 0, reveal nothing.
  if (line <= 0) return;
  selectLine(original_, line);
  const std::optional<FilePreview>& preview = previewer_.preview();
  if (!preview) return;
  // The formatted line where the original one went, and the diff row that shows it.
  int formattedLine = 0;
  int row = 0;
  for (const DiffLine& diffLine : preview->diff) {
    ++row;
    if (diffLine.kind == DiffLine::Kind::added) {
      formattedLine = diffLine.line;
    } else if (diffLine.line == line) {
      selectLine(changes_, row);
      selectLine(formatted_, formattedLine + 1);
      return;
    } else if (diffLine.kind == DiffLine::Kind::same) {
      ++formattedLine;
    }
  }
}

}  // namespace vexlo
