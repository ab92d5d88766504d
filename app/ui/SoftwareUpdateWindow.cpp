/*
 * One top-level window shows each step of an update: a release and its notes, a download with
 * progress, the finished package, up to date, or a failure. Every state goes through present,
 * which stops any running download, sets the texts, hides notes and progress and rebuilds the
 * buttons. Callers then show whatever their state adds. The last shown release is kept so that
 * skip and download act on it, and the download object lasts until the next present or close.
 */
#include "ui/SoftwareUpdateWindow.h"

#include "platform/SoftwareUpdater.h"
#include "platform/UpdateDownload.h"
#include "platform/UpdateRequest.h"
#include "platform/Workspace.h"
#include "ui/SymbolView.h"
#include "ui/TextStyle.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {

constexpr int iconSize = 64;
constexpr int margin = 20;
constexpr int spacing = 12;
constexpr QSize notesSize(520, 260);

// Release notes come from the feed: they may link out, but never pull files or images into the app.
class ReleaseNotesView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

SoftwareUpdateWindow::SoftwareUpdateWindow(SoftwareUpdater& updater, Workspace& workspace,
                                           UpdateDownloadSettings settings, QWidget* parent)
    : QWidget(parent, Qt::Window),
      updater_(updater),
      workspace_(workspace),
      settings_(std::move(settings)),
      headline_(new QLabel(this)),
      detail_(new QLabel(this)),
      notes_(new ReleaseNotesView(this)),
      progress_(new QProgressBar(this)),
      buttons_(new QDialogButtonBox(this)) {
  setWindowTitle(u"Software Update"_s);
  headline_->setFont(vexlo::font(TextStyle::title2));
  headline_->setWordWrap(true);
  detail_->setWordWrap(true);
  detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The browser itself follows no link; clicks reach the handler below, which opens only addresses
  // that isAcceptableUpdateAddress accepts.
  notes_->setOpenLinks(false);
  notes_->setMinimumSize(notesSize);
  connect(notes_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (isAcceptableUpdateAddress(url)) workspace_.open(url);
  });

  auto* text = new QVBoxLayout;
  text->setSpacing(spacing / 2);
  text->addWidget(headline_);
  text->addWidget(detail_);
  text->addWidget(notes_, 1);
  text->addWidget(progress_);
  text->addWidget(buttons_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(margin);
  // The app icon has its own column, pinned to the top while the text column grows.
  layout->addWidget(new SymbolView(u"app-icon"_s, iconSize, std::nullopt, this), 0, Qt::AlignTop);
  layout->addLayout(text, 1);
}

SoftwareUpdateWindow::~SoftwareUpdateWindow() = default;

// Closing the window stops a download and deletes what arrived.
void SoftwareUpdateWindow::closeEvent(QCloseEvent* event) {
  stopDownload();
  QWidget::closeEvent(event);
}

// The download may be the one reporting, so it goes once its signal has returned.
void SoftwareUpdateWindow::stopDownload() {
  // Does nothing when no download runs, so present and closeEvent can call it every time.
  if (!download_) return;
  download_->cancel();
  download_->deleteLater();
  // The pointer is cleared at once, so later calls see no running download while the object waits
  // for deletion.
  download_ = nullptr;
}

QString SoftwareUpdateWindow::headline() const { return headline_->text(); }
QString SoftwareUpdateWindow::detail() const { return detail_->text(); }

QPushButton* SoftwareUpdateWindow::button(const QString& text) const {
  // Buttons are found by their visible text; the first match is returned, or null when none
  // matches or it is not a push button.
  for (QAbstractButton* button : buttons_->buttons())
    if (button->text() == text) return qobject_cast<QPushButton*>(button);
  return nullptr;
}

void SoftwareUpdateWindow::present(const QString& headline, const QString& detail, std::vector<Action> actions) {
  // Stopping first means switching to any other state cancels a running download.
  stopDownload();
  headline_->setText(headline);
  detail_->setText(detail);
  notes_->hide();
  progress_->hide();
  // Clearing deletes the previous buttons, which also ends their connections to the old actions.
  buttons_->clear();
  for (const Action& action : actions) {
    // The last action is the one Return presses.
    QPushButton* button = buttons_->addButton(action.text, &action == &actions.back()
                                                               ? QDialogButtonBox::AcceptRole
                                                               : QDialogButtonBox::ActionRole);
    // Example: of Skip This Version, Remind Me Later and Download, only Download gets the accept
    // role and is the default.
    button->setDefault(&action == &actions.back());
    connect(button, &QPushButton::clicked, this, action.run);
  }
  // Resizing after notes and progress are hidden lets the window shrink to the new content.
  adjustSize();
  show();
  raise();
  activateWindow();
}

void SoftwareUpdateWindow::showUpToDate(const QString& currentVersion) {
  present(u"You're up to date!"_s,
          u"Vexlo %1 is currently the newest version available."_s.arg(currentVersion),
          {{u"OK"_s, [this] { close(); }}});
}

void SoftwareUpdateWindow::showRelease(const UpdateRelease& release, const QString& currentVersion) {
  // The release is stored before present, because Skip and Download run later and read it from
  // release_.
  release_ = release;
  present(u"A new version of Vexlo is available!"_s,
          u"Vexlo %1 is now available—you have %2. Would you like to download it now?"_s.arg(
              release.version.text(), currentVersion),
          {{u"Skip This Version"_s,
            [this] {
              updater_.skipVersion(release_.version);
              close();
            }},
           {u"Remind Me Later"_s, [this] { close(); }},
           {u"Download"_s, [this] { download(); }}});
  // Inline notes win over a notes address, and Markdown or HTML is chosen by the release's flag;
  // with neither, a plain placeholder is shown.
  if (!release.releaseNotes.isEmpty()) {
    if (release.releaseNotesAreMarkdown) {
      notes_->setMarkdown(release.releaseNotes);
    } else {
      notes_->setHtml(release.releaseNotes);
    }
  } else if (release.releaseNotesURL.isValid()) {
    // The address is fully encoded and then HTML-escaped, so quotes and angle brackets in it stay
    // inside the attribute.
    notes_->setHtml(u"<p><a href=\"%1\">Read the release notes</a></p>"_s.arg(
        release.releaseNotesURL.toString(QUrl::FullyEncoded).toHtmlEscaped()));
  } else {
    notes_->setPlainText(u"No release notes."_s);
  }
  // The notes are shown again after present hid them, and the window is resized to fit them.
  notes_->show();
  adjustSize();
}

void SoftwareUpdateWindow::showFailure(const UpdateFailure& failure) {
  present(u"Update Error"_s, failure.message(), {{u"OK"_s, [this] { close(); }}});
}

void SoftwareUpdateWindow::download() {
  // value(0) yields a default enclosure instead of failing when the release lists none.
  const UpdateEnclosure enclosure = release_.enclosures.value(0);
  present(u"Downloading Vexlo %1…"_s.arg(release_.version.text()), UpdateDownload::fileNameFor(enclosure.url),
          {{u"Cancel"_s, [this] { close(); }}});
  // The download is created after present, because present would stop it at once.
  download_ = new UpdateDownload(enclosure, settings_.folder, settings_.publicKey, settings_.timeout, this);
  // A 0–0 range shows a busy bar until the first progress report brings sizes.
  progress_->setRange(0, 0);
  progress_->show();
  connect(download_, &UpdateDownload::progressed, progress_, [this](qint64 received, qint64 total) {
    // Permille keeps packages over 2 GB inside the bar's int range.
    progress_->setRange(0, 1000);
    // Example: 3 GB received of 4 GB gives 750; a total of zero is divided as 1 so nothing is
    // divided by zero.
    progress_->setValue(static_cast<int>(received * 1000 / std::max<qint64>(total, 1)));
  });
  // Success and failure both go through present, which cancels this same download and deletes it
  // once its signal has returned.
  connect(download_, &UpdateDownload::finished, this, &SoftwareUpdateWindow::downloaded);
  connect(download_, &UpdateDownload::failed, this, &SoftwareUpdateWindow::showFailure);
  download_->start();
}

void SoftwareUpdateWindow::downloaded(const QString& path) {
  present(u"Vexlo %1 is ready to install"_s.arg(release_.version.text()),
          u"The package was saved to %1 and its signature verified. Install it with your package manager."_s.arg(
              QDir::toNativeSeparators(path)),
          {{u"Show in Folder"_s, [this, path] { workspace_.revealInFileManager(path); }},
           {u"Done"_s, [this] { close(); }}});
  // Besides the button, the folder is revealed once at once, without a click.
  workspace_.revealInFileManager(path);
}

}  // namespace vexlo
