#pragma once

#include "platform/DottedVersion.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

namespace vexlo {

// One downloadable package of a release.
struct UpdateEnclosure {
  QUrl url;
  // The package's size in bytes, as the feed announces it.
  qint64 length = 0;
  QString type;
  // The detached Ed25519 signature of the package's bytes.
  QByteArray signature;
};

// One release offered by the update feed.
struct UpdateRelease {
  QString title;
  // The version that decides whether the release is newer: the short version when the feed gives one.
  DottedVersion version;
  QString buildVersion;
  QDateTime publishedAt;
  // Either a page to open, or notes given inline.
  QUrl releaseNotesURL;
  QString releaseNotes;
  bool releaseNotesAreMarkdown = false;
  QList<UpdateEnclosure> enclosures;
};

}  // namespace vexlo
