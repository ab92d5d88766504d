#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>

namespace vexlo {

// What the project store keeps of a project. A null updatedAt means never updated; an empty URL, none.
struct XcodeProjectAttributes {
  QUuid uuid = QUuid::createUuid();
  QString name;
  QDateTime createdAt = QDateTime::currentDateTime();
  QDateTime updatedAt;
  QUrl url;
  QUrl tressloURL;

  friend bool operator==(const XcodeProjectAttributes&, const XcodeProjectAttributes&) = default;
};

}  // namespace vexlo
