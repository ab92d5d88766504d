#pragma once

#include <QString>

namespace vexlo {

// Why an update check or download did not succeed, with the detail the user needs to act on it.
struct UpdateFailure {
  enum class Kind {
    noFeed,
    insecureAddress,
    offline,
    timedOut,
    serverError,
    badFeed,
    noPublicKey,
    badSignature,
    incompleteDownload,
    notSaved,
  };

  Kind kind;
  QString detail;

  // The sentence shown in the error window.
  QString message() const;
};

}  // namespace vexlo
