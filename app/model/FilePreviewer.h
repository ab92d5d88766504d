#pragma once

#include "model/FilePreview.h"

#include <QFutureWatcher>
#include <QObject>

#include <optional>

namespace vexlo {

// Keeps the preview of one Swift file up to date with a configuration that may change at any moment. The
// engine runs on a worker thread, one run at a time; a change during a run starts one more run with the
// newest configuration once it ends, and only a result for the newest configuration is delivered.
class FilePreviewer : public QObject {
  Q_OBJECT

 public:
  explicit FilePreviewer(QObject* parent = nullptr);
  ~FilePreviewer() override;

  // Reads the file as UTF-8 text; false with `error` set when it cannot, and the previous file stays.
  bool open(const QString& path, QString& error);
  const QString& path() const { return path_; }
  const QString& source() const { return source_; }

  void setConfiguration(const tresslo::Configuration& configuration);

  // The preview of the newest configuration, once it is ready.
  const std::optional<FilePreview>& preview() const { return preview_; }
  bool isFormatting() const { return running_; }

 signals:
  void formattingStarted();
  void previewChanged();

 private:
  void run();
  void finished();

  QString path_;
  QString source_;
  std::optional<tresslo::Configuration> configuration_;
  std::optional<FilePreview> preview_;
  quint64 generation_ = 0;
  quint64 runningGeneration_ = 0;
  // Set from the start of a run to the delivery of its result; the watcher learns of either only later.
  bool running_ = false;
  QFutureWatcher<FilePreview> watcher_;
};

}  // namespace vexlo
