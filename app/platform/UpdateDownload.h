#pragma once

#include "platform/UpdateFailure.h"
#include "platform/UpdateRelease.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>

class QNetworkReply;
class QTemporaryFile;

namespace vexlo {

// Fetches one package into a folder. The bytes land in a hidden partial file, which becomes the package only once
// its size matches the feed and its signature checks out against the public key; otherwise it is deleted. The
// package is never opened or run.
class UpdateDownload : public QObject {
  Q_OBJECT

 public:
  UpdateDownload(const UpdateEnclosure& enclosure, const QString& directory, const QByteArray& publicKey,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30), QObject* parent = nullptr);
  ~UpdateDownload() override;

  void start();
  // Stops and deletes what arrived; no signal follows.
  void cancel();

  // The file name the package is saved under, from the last part of its address.
  static QString fileNameFor(const QUrl& url);

 signals:
  void progressed(qint64 received, qint64 total);
  // The verified package's path.
  void finished(const QString& path);
  void failed(const vexlo::UpdateFailure& failure);

 private:
  void receive();
  void complete();
  void fail(UpdateFailure failure);
  QString freePath() const;

  UpdateEnclosure enclosure_;
  QString directory_;
  QByteArray publicKey_;
  std::chrono::milliseconds timeout_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QTemporaryFile> partial_;
  qint64 received_ = 0;
};

}  // namespace vexlo
