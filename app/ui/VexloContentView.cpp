/*
 * Lays out the main window's content: the project sidebar and a detail area, split side by side.
 * This view owns the project model and the selection model and hands both to the sidebar. Every
 * selection change or model reset re-points watchSelectedProject and then calls updateDetail.
 * updateDetail works out a DetailState and replaces the detail widget only when the state's key
 * has changed. When the view is shown, it selects a project and starts each project's watchers and
 * configuration reload, in time-limited batches on the event loop.
 */
#include "ui/VexloContentView.h"

#include "projects/OpenPanel.h"
#include "projects/ProjectLocation.h"
#include "projects/ProjectStore.h"
#include "ui/ProjectListModel.h"
#include "ui/ProjectSelection.h"
#include "ui/VexloContentInfoConfirmView.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentSideView.h"
#include "ui/VexloEnvironment.h"

#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int sidebarIdealWidth = 300;
constexpr int sidebarMaximumWidth = 500;
constexpr int detailIdealWidth = 700;
constexpr int addSymbolSize = 80;
// Half a frame at 60 Hz.
constexpr qint64 projectStartTurnBudgetMs = 8;
constexpr int selectionSymbolSize = 120;
}  // namespace

// What the detail shows, decided in this order: no projects, none selected, several selected, the project
// file missing, the configuration file missing, the project screen.
struct VexloContentView::DetailState {
  // The enumerator order matches the order of checks in detailState, and its numeric value is part
  // of key().
  enum class Kind {
    noProjects,
    noSelection,
    severalSelected,
    projectFileMissing,
    tressloFileMissing,
    project
  };
  Kind kind;
  XcodeProject* project = nullptr;
  // The count is used only for severalSelected and stays 0 otherwise.
  qsizetype count = 0;

  // Equal keys show the same detail, so an update of the project keeps its screen and the editors' state.
  QString key() const {
    // The file name is part of the key, so relocating the project to a file with a different name
    // changes the key even though the project pointer stays the same. For example, a project
    // screen gives a key like "5|<pointer>|0|App.xcodeproj".
    const QString name = project ? lastPathComponent(project->url()) : QString();
    return QString::number(int(kind)) + u'|' + QString::number(quintptr(project)) + u'|' +
           QString::number(count) + u'|' + name;
  }
};

VexloContentView::VexloContentView(VexloEnvironment& environment, QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      projects_(new ProjectListModel(environment.store, this)),
      selectedProjects_(new QItemSelectionModel(projects_, this)),
      splitter_(new QSplitter(this)),
      sideView_(new VexloContentSideView(environment, *projects_, *selectedProjects_, splitter_)),
      detailArea_(new QWidget(splitter_)),
      detailLayout_(new QVBoxLayout(detailArea_)) {
  sideView_->setMaximumWidth(sidebarMaximumWidth);
  detailLayout_->setContentsMargins(0, 0, 0, 0);
  splitter_->addWidget(sideView_);
  splitter_->addWidget(detailArea_);
  // The detail pane cannot collapse, and it takes any extra width.
  splitter_->setCollapsible(1, false);
  splitter_->setStretchFactor(1, 1);
  // The initial sizes are 300 for the sidebar and 700 for the detail.
  splitter_->setSizes({sidebarIdealWidth, detailIdealWidth});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);

  // The watcher is moved to the newly selected project before the detail is rebuilt.
  connect(selectedProjects_, &QItemSelectionModel::selectionChanged, this, [this] {
    watchSelectedProject();
    updateDetail();
  });
  connect(projects_, &QAbstractItemModel::modelReset, this, [this] {
    watchSelectedProject();
    updateDetail();
  });
  updateDetail();
}

VexloContentView::~VexloContentView() = default;

QList<XcodeProject*> VexloContentView::selected() const {
  return ProjectSelection::selected(*selectedProjects_, *projects_);
}

void VexloContentView::select(const QList<XcodeProject*>& projects) {
  ProjectSelection::select(*selectedProjects_, *projects_, projects);
}

VexloContentProjectTressloView* VexloContentView::projectScreen() const {
  // Returns null whenever the current detail is not a project screen.
  return qobject_cast<VexloContentProjectTressloView*>(detail_.data());
}

QString VexloContentView::title() const {
  const QList<XcodeProject*> chosen = selected();
  // The title is empty unless exactly one project is selected.
  return chosen.size() == 1 ? chosen.first()->name() : QString();
}

void VexloContentView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // This runs on every show event, not only the first.
  ProjectSelection::selectFirst(*selectedProjects_, *projects_);
  QList<QPointer<XcodeProject>> pending;
  // QPointer lets a project deleted before its turn be skipped further down.
  for (XcodeProject* project : projects_->projects()) pending.append(project);
  startProjects(pending);
}

// Watchers and configurations of every project, in list order, a few milliseconds' worth per turn of the
// event loop, so the first frame and input are never held back; the records the reloads change are written
// together after each turn, in one store transaction instead of one per project.
void VexloContentView::startProjects(QList<QPointer<XcodeProject>> pending) {
  // A zero-delay single shot runs the batch on the next turn of the event loop.
  QTimer::singleShot(0, this, [this, pending = std::move(pending)]() mutable {
    QElapsedTimer turn;
    turn.start();
    // Elapsed time is checked before each project, so a single slow project can overrun the 8 ms
    // budget.
    while (!pending.isEmpty() && turn.elapsed() < projectStartTurnBudgetMs) {
      QPointer<XcodeProject> project = pending.takeFirst();
      if (!project) continue;
      project->startWatchers();
      project->reloadConfig();
    }
    // Whatever is left is scheduled as a new batch, which lets the event loop handle painting and
    // input in between.
    if (!pending.isEmpty()) startProjects(std::move(pending));
  });
}

// The detail follows every change of the selected project (a located file, a created configuration).
void VexloContentView::watchSelectedProject() {
  const QList<XcodeProject*> chosen = selected();
  XcodeProject* project = chosen.size() == 1 ? chosen.first() : nullptr;
  // A selection that leaves the same single project, or still none, changes no connections.
  if (project == watchedProject_) return;
  // This removes every connection from the old project to this view.
  if (watchedProject_) disconnect(watchedProject_, nullptr, this, nullptr);
  watchedProject_ = project;
  if (project) {
    connect(project, &XcodeProject::updatedAtChanged, this, &VexloContentView::updateDetail);
    connect(project, &XcodeProject::attributesChanged, this, &VexloContentView::updateDetail);
  }
}

VexloContentView::DetailState VexloContentView::detailState() const {
  using Kind = DetailState::Kind;
  if (projects_->rowCount() == 0) return {Kind::noProjects};
  const QList<XcodeProject*> chosen = selected();
  if (chosen.isEmpty()) return {Kind::noSelection};
  // Several selected projects carry their count but no project.
  if (chosen.size() > 1) return {Kind::severalSelected, nullptr, chosen.size()};
  XcodeProject* project = chosen.first();
  if (!project->projectFileExists()) return {Kind::projectFileMissing, project};
  if (!project->tressloFileExists()) return {Kind::tressloFileMissing, project};
  return {Kind::project, project};
}

void VexloContentView::updateDetail() {
  const DetailState state = detailState();
  emit titleChanged(title());
  // When the key is unchanged, the existing detail and its editors are kept; only the title is
  // sent.
  if (detail_ && state.key() == detailKey_) return;
  detailKey_ = state.key();
  // The old detail may be running the alert that led here, so it goes once that has returned.
  if (detail_) {
    detail_->hide();
    detail_->deleteLater();
  }
  // The new detail is added to the layout while the old one stays hidden until its deferred
  // deletion.
  detail_ = makeDetail(state);
  detailLayout_->addWidget(detail_);
  emit detailChanged();
}

QWidget* VexloContentView::makeDetail(const DetailState& state) {
  using Kind = DetailState::Kind;
  switch (state.kind) {
    case Kind::noProjects:
      // The confirm action here adds a project without any duplicate check.
      return new VexloContentInfoConfirmView(
          u"hammer.fill"_s, addSymbolSize, u"No Xcode Projects Found"_s, TextStyle::title,
          u"Add a **`.xcodeproj`** or **`.xcworkspace`**"_s, std::nullopt,
          [this](VexloContentInfoConfirmResponse) { addFirstProject(); }, detailArea_);
    case Kind::noSelection:
      return new VexloContentInfoMessageView(u"hammer.fill"_s, selectionSymbolSize,
                                             u"You don't have any **`Xcode Project`** selected"_s,
                                             TextStyle::title2, detailArea_);
    case Kind::severalSelected:
      return new VexloContentInfoMessageView(
          u"hammer.fill"_s, selectionSymbolSize,
          u"You have **`"_s + QString::number(state.count) + u" Xcode Projects`** selected"_s,
          TextStyle::title2, detailArea_);
    case Kind::projectFileMissing: {
      const QString component = lastPathComponent(state.project->url());
      XcodeProject* project = state.project;
      return new VexloContentInfoConfirmView(
          u"exclamationmark.triangle"_s, addSymbolSize,
          u"**`"_s + (component.isEmpty() ? u"Xcode Project"_s : component) + u"`** file not found"_s,
          TextStyle::title,
          u"Add **`"_s + (component.isEmpty() ? u".xcodeproj"_s : component) + u"`** file"_s, std::nullopt,
          [this, project](VexloContentInfoConfirmResponse) { locateProjectFile(project); }, detailArea_);
    }
    case Kind::tressloFileMissing: {
      XcodeProject* project = state.project;
      return new VexloContentInfoConfirmView(
          u"exclamationmark.triangle"_s, addSymbolSize, u"**`.tresslo`** file not found."_s, TextStyle::title,
          u"Create **`.tresslo`** file"_s,
          VexloContentInfoConfirmView::Confirmation{
              u"Create .tresslo file"_s, u"Are you sure you want to create a new .tresslo file?"_s},
          [project](VexloContentInfoConfirmResponse response) {
            // Only an ok response creates the file.
            if (response == VexloContentInfoConfirmResponse::ok) project->createTressloFile();
          },
          detailArea_);
    }
    case Kind::project:
      return new VexloContentProjectTressloView(*state.project, environment_.workspace,
                                                environment_.fileChooser, detailArea_);
  }
  // This is reached only for a kind value outside the listed enumerators, and it returns null.
  return nullptr;
}

void VexloContentView::addFirstProject() {
  OpenPanel(environment_.fileChooser).open([this](std::unique_ptr<XcodeProject> candidate) {
    if (!candidate) return;
    // The list is empty, so there is nothing the new project could duplicate.
    auto added = environment_.store.add(std::move(candidate));
    // Only a successfully added project is selected; any other result is ignored.
    if (XcodeProject** project = std::get_if<XcodeProject*>(&added)) select({*project});
  });
}

// The new location is all that is taken: name, configuration file and watchers stay.
void VexloContentView::locateProjectFile(XcodeProject* project) {
  // QPointer detects a project deleted while the file chooser is open, and the callback then does
  // nothing.
  QPointer<XcodeProject> target(project);
  OpenPanel(environment_.fileChooser).open([target](std::unique_ptr<XcodeProject> candidate) {
    if (!candidate || !target) return;
    // Only the chosen file's URL is copied over; the rest of the candidate is discarded.
    target->setURL(candidate->url());
    target->setUpdatedAtToNow();
  });
}

}  // namespace vexlo
