#pragma once

#include "platform/UpdateFailure.h"

#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace vexlo {

// Update traffic goes over HTTPS only; plain HTTP is accepted from this machine's loopback interface, where no
// one can tamper with it.
bool isAcceptableUpdateAddress(const QUrl& url);

// Starts a GET of `url` that never follows a redirect to a less safe address and gives up after `timeout`
// without data. Nothing when the address is not acceptable, with `refusal` set.
QNetworkReply* startUpdateRequest(QNetworkAccessManager& network, const QUrl& url, std::chrono::milliseconds timeout,
                                  UpdateFailure& refusal);

// Why a finished reply failed: not reachable, timed out, or an HTTP error status; nothing when it succeeded.
std::optional<UpdateFailure> failureOf(const QNetworkReply& reply);

}  // namespace vexlo
