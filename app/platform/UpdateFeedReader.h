#pragma once

#include "platform/UpdateFeed.h"

#include <QByteArray>
#include <QString>

namespace vexlo {

// The namespace of the feed's own elements and attributes inside the RSS document.
inline constexpr auto updateFeedNamespace = "https://vexlo.app/xml-namespaces/update";

// Reads an RSS update feed: one <item> per release with <title>, <vexlo:version>, <vexlo:shortVersionString>,
// <pubDate>, <vexlo:releaseNotesLink> or <description> (HTML, or Markdown with vexlo:format="markdown"), and
// one <enclosure url length type vexlo:edSignature> per package. A release without a dotted version, or a
// package without an address, a size or a signature, makes the whole feed bad: half-read feeds offer nothing.
UpdateFeedResult readUpdateFeed(const QByteArray& document);

}  // namespace vexlo
