#include "model/FilePreviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
// Far above any real source file; keeps a wrong choice from filling memory.
constexpr qint64 largestFile = 16 * 1024 * 1024;
}  // namespace

FilePreviewer::FilePreviewer(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<FilePreview>::finished, this, &FilePreviewer::finished);
}

// A run still going keeps its own copies of the text and configuration, so it may end after us.
FilePreviewer::~FilePreviewer() { watcher_.disconnect(this); }

bool FilePreviewer::open(const QString& path, QString& error) {
  QFile file(path);
  if (QFileInfo(path).size() > largestFile) {
    error = u"The file is larger than %1 MB."_s.arg(largestFile / 1024 / 1024);
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return false;
  }
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(file.readAll());
  if (decoder.hasError()) {
    error = u"The file is not UTF-8 text."_s;
    return false;
  }
  path_ = path;
  source_ = std::move(text);
  preview_.reset();
  ++generation_;
  run();
  return true;
}

void FilePreviewer::setConfiguration(const tresslo::Configuration& configuration) {
  configuration_ = configuration;
  ++generation_;
  run();
}

void FilePreviewer::run() {
  if (path_.isEmpty() || !configuration_ || running_) return;
  running_ = true;
  runningGeneration_ = generation_;
  watcher_.setFuture(QtConcurrent::run(previewFile, source_, *configuration_));
  emit formattingStarted();
}

void FilePreviewer::finished() {
  running_ = false;
  if (runningGeneration_ != generation_) {
    run();
    return;
  }
  preview_ = watcher_.result();
  emit previewChanged();
}

}  // namespace vexlo
