#pragma once

#include <QUrl>

namespace vexlo {

// The mailto: link of "Contact Us": the support address with a prepared subject and body, percent-encoded.
// Empty when no URL can be made of it.
QUrl supportMailURL(const QString& address, const QString& version, const QString& systemVersion);

}  // namespace vexlo
