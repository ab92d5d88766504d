/*
 * Builds the support mailto: URL from an address, the app version and the system version, with a
 * fixed subject and a body template that carries both versions.
 */
#include "ui/SupportMail.h"

using namespace Qt::StringLiterals;

namespace vexlo {

QUrl supportMailURL(const QString& address, const QString& version, const QString& systemVersion) {
  const QString subject = u"🖥 Vexlo: "_s + version;
  const QString body =
      u"Thanks for taking the time to help us improve Vexlo\n\nPlease describe the issue or "
      u"suggestion:\n\n--------------\n\nBy sending this email I agree to share information:\n\n"_s +
      u"● Vexlo: "_s + version + u"\n"_s + u"● macOS: "_s + systemVersion + u"\n\n"_s +
      u"This information is confidential and we only use it to better understand the issue or "
      u"suggestion.\n"_s +
      u"If you do not want to share this information, simply delete this text."_s;
  // TolerantMode lets the raw spaces, newlines and symbols in subject and body be percent-encoded
  // instead of rejected; an invalid result comes back as an empty QUrl.
  const QUrl url(u"mailto:"_s + address + u"?subject="_s + subject + u"&body="_s + body, QUrl::TolerantMode);
  return url.isValid() ? url : QUrl();
}

}  // namespace vexlo
