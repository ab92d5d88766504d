/*
 * Turns an UpdateFailure into the sentence shown to the user: a fixed sentence for each kind,
 * followed by the detail when there is one.
 */
#include "platform/UpdateFailure.h"

using namespace Qt::StringLiterals;

namespace vexlo {

QString UpdateFailure::message() const {
  QString sentence;
  switch (kind) {
    case Kind::noFeed: sentence = u"No update feed is configured."_s; break;
    case Kind::insecureAddress: sentence = u"Updates are only accepted over HTTPS."_s; break;
    case Kind::offline: sentence = u"The update server could not be reached."_s; break;
    case Kind::timedOut: sentence = u"The update server did not answer in time."_s; break;
    case Kind::serverError: sentence = u"The update server reported an error."_s; break;
    case Kind::badFeed: sentence = u"The update feed could not be read."_s; break;
    case Kind::noPublicKey: sentence = u"This build of Vexlo has no key to verify updates with."_s; break;
    case Kind::badSignature:
      sentence = u"The download's signature is not valid, so it was deleted."_s;
      break;
    case Kind::incompleteDownload: sentence = u"The download was incomplete, so it was deleted."_s; break;
    case Kind::notSaved: sentence = u"The download could not be saved."_s; break;
  }
  // A notSaved failure with detail "Disk full." gives "The download could not be saved. Disk
  // full."
  return detail.isEmpty() ? sentence : sentence + u' ' + detail;
}

}  // namespace vexlo
