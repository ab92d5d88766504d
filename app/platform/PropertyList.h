#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace vexlo {

// XML property lists as macOS writes them. Values map to QVariant: dict to QVariantMap, array to
// QVariantList, string to QString, integer to qint64, real to double, true/false to bool, date to
// QDateTime (UTC) and data to QByteArray.

// The value of a property-list document, or nothing when the text is not a well-formed property list.
std::optional<QVariant> readPropertyList(const QByteArray& document);

// The document for a value, or nothing when the value (or a value inside it) has no property-list type.
std::optional<QByteArray> writePropertyList(const QVariant& value);

}  // namespace vexlo
