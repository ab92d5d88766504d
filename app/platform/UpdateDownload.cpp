/*
 * Downloads one update package. start() checks the public key, creates the folder and a hidden
 * temporary file, and opens the request. receive() appends each chunk and reports progress.
 * complete() checks the size and the Ed25519 signature over the mapped file, then renames it to a
 * free name. Every error path goes through fail(), which aborts the reply and deletes the partial
 * file before emitting failed.
 */
#include "platform/UpdateDownload.h"

#include "platform/UpdateRequest.h"
#include "platform/UpdateSignature.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace vexlo {

UpdateDownload::UpdateDownload(const UpdateEnclosure& enclosure, const QString& directory,
                               const QByteArray& publicKey, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), enclosure_(enclosure), directory_(directory), publicKey_(publicKey), timeout_(timeout) {}

UpdateDownload::~UpdateDownload() { cancel(); }

QString UpdateDownload::fileNameFor(const QUrl& url) {
  // The name comes from outside: it must stay one visible file inside the folder.
  QString name = url.fileName(QUrl::FullyDecoded);
  // Slashes and control characters become underscores and leading dots are dropped. "..%2Fx"
  // decodes to "../x", becomes ".._x" and then "_x"; an empty result falls back to vexlo-update.
  for (QChar& character : name)
    if (character == u'/' || character == u'\\' || character.category() == QChar::Other_Control) character = u'_';
  while (name.startsWith(u'.')) name.remove(0, 1);
  return name.isEmpty() ? u"vexlo-update"_s : name;
}

void UpdateDownload::start() {
  if (!isUpdatePublicKey(publicKey_)) {
    fail({UpdateFailure::Kind::noPublicKey, {}});
    return;
  }
  if (!QDir().mkpath(directory_)) {
    fail({UpdateFailure::Kind::notSaved, u"The folder %1 cannot be created."_s.arg(directory_)});
    return;
  }
  // The leading dot and the .part suffix mark the file as partial. QTemporaryFile replaces XXXXXX
  // with a unique tag and removes the file on destruction unless told otherwise.
  partial_ = std::make_unique<QTemporaryFile>(
      QDir(directory_).filePath(u"."_s + fileNameFor(enclosure_.url) + u".XXXXXX.part"_s));
  if (!partial_->open()) {
    fail({UpdateFailure::Kind::notSaved, partial_->errorString()});
    return;
  }
  UpdateFailure refusal{};
  reply_ = startUpdateRequest(network_, enclosure_.url, timeout_, refusal);
  if (!reply_) {
    fail(refusal);
    return;
  }
  connect(reply_, &QNetworkReply::readyRead, this, &UpdateDownload::receive);
  connect(reply_, &QNetworkReply::finished, this, &UpdateDownload::complete);
}

void UpdateDownload::cancel() {
  if (reply_) {
    // Disconnecting first keeps the finished signal that abort() causes from reaching complete()
    // after the download was given up.
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
  partial_.reset();
}

void UpdateDownload::receive() {
  const QByteArray bytes = reply_->readAll();
  received_ += bytes.size();
  // The download stops as soon as it passes the announced length, so an oversized answer is never
  // written past that size.
  if (received_ > enclosure_.length) {
    fail({UpdateFailure::Kind::incompleteDownload,
          u"It is larger than the announced %1 bytes."_s.arg(enclosure_.length)});
    return;
  }
  if (partial_->write(bytes) != bytes.size()) {
    fail({UpdateFailure::Kind::notSaved, partial_->errorString()});
    return;
  }
  emit progressed(received_, enclosure_.length);
}

void UpdateDownload::complete() {
  if (std::optional<UpdateFailure> failure = failureOf(*reply_)) {
    // A connection lost after data arrived leaves a partial package.
    if (received_ > 0 && failure->kind == UpdateFailure::Kind::offline)
      failure = UpdateFailure{UpdateFailure::Kind::incompleteDownload, failure->detail};
    fail(*failure);
    return;
  }
  // Reading once more picks up bytes still buffered when finished arrived. receive() may fail and
  // reset partial_, which the next line checks.
  receive();
  if (!partial_) return;
  if (received_ != enclosure_.length) {
    fail({UpdateFailure::Kind::incompleteDownload,
          u"%1 of %2 bytes arrived."_s.arg(received_).arg(enclosure_.length)});
    return;
  }
  if (!partial_->flush()) {
    fail({UpdateFailure::Kind::notSaved, partial_->errorString()});
    return;
  }
  // Mapping checks the signature over exactly the bytes on disk. A mapping failure counts as a bad
  // signature.
  const uchar* content = partial_->map(0, received_);
  const bool signedByUs =
      content && isValidUpdateSignature(QByteArrayView(content, received_), enclosure_.signature, publicKey_);
  if (content) partial_->unmap(const_cast<uchar*>(content));
  if (!signedByUs) {
    fail({UpdateFailure::Kind::badSignature, {}});
    return;
  }
  const QString path = freePath();
  if (!partial_->rename(path)) {
    fail({UpdateFailure::Kind::notSaved, partial_->errorString()});
    return;
  }
  // After the rename the file is the package, so auto-removal is turned off before the
  // QTemporaryFile is destroyed.
  partial_->setAutoRemove(false);
  partial_.reset();
  reply_->deleteLater();
  emit finished(path);
}

void UpdateDownload::fail(UpdateFailure failure) {
  cancel();
  emit failed(failure);
}

// "vexlo_1.3_amd64.deb", else "vexlo_1.3_amd64 (2).deb" and on: an earlier download is never replaced.
QString UpdateDownload::freePath() const {
  const QString name = fileNameFor(enclosure_.url);
  const QFileInfo info(name);
  // For "vexlo_1.3_amd64.deb" the suffix is ".deb" and the base is "vexlo_1.3_amd64". Only the
  // last extension counts, so "a.tar.gz" gives "a.tar (2).gz".
  const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
  const QString base = suffix.isEmpty() ? name : name.chopped(suffix.size());
  QString path = QDir(directory_).filePath(name);
  for (int number = 2; QFileInfo::exists(path); ++number)
    path = QDir(directory_).filePath(u"%1 (%2)%3"_s.arg(base).arg(number).arg(suffix));
  return path;
}

}  // namespace vexlo
