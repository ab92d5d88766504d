/*
 * Guards and classifies update downloads. An address is checked before any request starts. The GET
 * is made with a redirect policy that refuses less safe targets, a transfer timeout and a fixed
 * user agent. A finished reply is sorted into a server error, a timeout, a network failure or
 * success.
 */
#include "platform/UpdateRequest.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace vexlo {

bool isAcceptableUpdateAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == "https"_L1) return true;
  if (url.scheme() != "http"_L1) return false;
  const QString host = url.host();
  return host == "localhost"_L1 || QHostAddress(host).isLoopback();
}

QNetworkReply* startUpdateRequest(QNetworkAccessManager& network, const QUrl& url, std::chrono::milliseconds timeout,
                                  UpdateFailure& refusal) {
  if (!isAcceptableUpdateAddress(url)) {
    refusal = {UpdateFailure::Kind::insecureAddress, u"Refused: %1"_s.arg(url.toDisplayString())};
    return nullptr;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(static_cast<int>(timeout.count()));
  request.setHeader(QNetworkRequest::UserAgentHeader, u"Vexlo"_s);
  return network.get(request);
}

std::optional<UpdateFailure> failureOf(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Checked before the network error, which Qt also sets for HTTP error statuses, so a 404 is a
  // server error rather than offline; trimmed drops the space left by an empty reason phrase,
  // giving "HTTP 404".
  if (status >= 400) {
    return UpdateFailure{UpdateFailure::Kind::serverError,
                         u"HTTP %1 %2"_s.arg(status).arg(
                             reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                             .trimmed()};
  }
  switch (reply.error()) {
    case QNetworkReply::NoError: return std::nullopt;
    // The transfer timeout aborts the reply, which reports it as cancelled.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError: return UpdateFailure{UpdateFailure::Kind::timedOut, {}};
    default: return UpdateFailure{UpdateFailure::Kind::offline, reply.errorString()};
  }
}

}  // namespace vexlo
