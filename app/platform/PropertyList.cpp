/*
 * Reads and writes XML property lists as QVariant trees: dict becomes QVariantMap, array becomes
 * QVariantList, and scalars become bool, qint64, double, UTC QDateTime, QByteArray or QString.
 * Reading descends through readValue, which dispatches on the element name. Each reader consumes
 * its element through the end tag, so the caller's next readNextStartElement lands on the sibling
 * element. Any unknown element or malformed value makes the whole read return nothing. writeValue
 * mirrors this on output and fails on any QVariant type it has no element for.
 */
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vexlo {
namespace {

// Declared ahead because dictionaries and arrays recurse back into it.
std::optional<QVariant> readValue(QXmlStreamReader& reader);

// Each reader starts on the value's start element and ends on its end element.
std::optional<QVariant> readDictionary(QXmlStreamReader& reader) {
  QVariantMap dictionary;
  while (reader.readNextStartElement()) {
    // Entries must alternate key and value, so a value where a key belongs, as in
    // <dict><string/></dict>, rejects the document.
    if (reader.name() != u"key") return std::nullopt;
    const QString key = reader.readElementText();
    // A key with no value after it, as in <dict><key>a</key></dict>, meets the end tag here and
    // invalidates the dictionary.
    if (!reader.readNextStartElement()) return std::nullopt;
    std::optional<QVariant> value = readValue(reader);
    if (!value) return std::nullopt;
    // insert replaces an existing entry, so for duplicate keys the last value wins.
    dictionary.insert(key, *value);
  }
  return dictionary;
}

std::optional<QVariant> readArray(QXmlStreamReader& reader) {
  QVariantList array;
  while (reader.readNextStartElement()) {
    std::optional<QVariant> value = readValue(reader);
    if (!value) return std::nullopt;
    array.append(*value);
  }
  return array;
}

std::optional<QVariant> readScalar(QXmlStreamReader& reader) {
  const QStringView element = reader.name();
  if (element == u"true" || element == u"false") {
    const bool value = element == u"true";
    // Booleans are empty elements; skipping moves the reader onto their end tag, as the parent
    // loop expects.
    reader.skipCurrentElement();
    return value;
  }
  // Strings keep their whitespace; every other scalar is trimmed before parsing.
  if (element == u"string") return reader.readElementText();
  const QString text = reader.readElementText().trimmed();
  bool ok = false;
  if (element == u"integer") {
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<QVariant>(value) : std::nullopt;
  }
  if (element == u"real") {
    const double value = text.toDouble(&ok);
    return ok ? std::optional<QVariant>(value) : std::nullopt;
  }
  if (element == u"date") {
    const QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    return value.isValid() ? std::optional<QVariant>(value.toUTC()) : std::nullopt;
  }
  if (element == u"data") {
    // Base64 in data may wrap across lines. simplified() turns that whitespace into single spaces,
    // remove() drops them, and any other invalid character aborts decoding.
    const auto decoded = QByteArray::fromBase64Encoding(text.simplified().remove(u' ').toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional<QVariant>(*decoded) : std::nullopt;
  }
  // Any other element name is not a value, so the enclosing read fails.
  return std::nullopt;
}

std::optional<QVariant> readValue(QXmlStreamReader& reader) {
  if (reader.name() == u"dict") return readDictionary(reader);
  if (reader.name() == u"array") return readArray(reader);
  return readScalar(reader);
}

bool writeValue(QXmlStreamWriter& writer, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QVariantMap: {
      writer.writeStartElement("dict");
      const QVariantMap dictionary = value.toMap();
      for (auto entry = dictionary.cbegin(); entry != dictionary.cend(); ++entry) {
        writer.writeTextElement("key", entry.key());
        if (!writeValue(writer, entry.value())) return false;
      }
      writer.writeEndElement();
      return true;
    }
    case QMetaType::QVariantList:
    // toList turns a QStringList into QString variants, so it is written as an array of strings.
    case QMetaType::QStringList: {
      writer.writeStartElement("array");
      for (const QVariant& element : value.toList()) {
        if (!writeValue(writer, element)) return false;
      }
      writer.writeEndElement();
      return true;
    }
    case QMetaType::QString:
      writer.writeTextElement("string", value.toString());
      return true;
    case QMetaType::Bool:
      // Written as empty elements, the form readScalar accepts.
      writer.writeEmptyElement(value.toBool() ? "true" : "false");
      return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      writer.writeTextElement("integer", value.toString());
      return true;
    case QMetaType::Double:
      // Seventeen significant digits let any double read back unchanged; for example, 0.1 is
      // written as 0.10000000000000001.
      writer.writeTextElement("real", QString::number(value.toDouble(), 'g', 17));
      return true;
    case QMetaType::QDateTime:
      writer.writeTextElement("date", value.toDateTime().toUTC().toString(Qt::ISODate));
      return true;
    case QMetaType::QByteArray:
      writer.writeTextElement("data", QString::fromLatin1(value.toByteArray().toBase64()));
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<QVariant> readPropertyList(const QByteArray& document) {
  QXmlStreamReader reader(document);
  // The root must be a plist element; its version attribute is not checked.
  if (!reader.readNextStartElement() || reader.name() != u"plist") return std::nullopt;
  if (!reader.readNextStartElement()) return std::nullopt;
  std::optional<QVariant> value = readValue(reader);
  // Exactly one value inside <plist>, and nothing but whitespace or comments after it.
  if (!value || reader.readNextStartElement()) return std::nullopt;
  while (!reader.atEnd()) reader.readNext();
  // Draining the reader to the end surfaces errors that follow the value, such as an unclosed
  // plist or malformed trailing markup.
  if (reader.hasError()) return std::nullopt;
  return value;
}

std::optional<QByteArray> writePropertyList(const QVariant& value) {
  QByteArray document;
  QXmlStreamWriter writer(&document);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(-1);  // one tab per level, as macOS writes them
  writer.writeStartDocument();
  writer.writeDTD(
      QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
  writer.writeStartElement("plist");
  writer.writeAttribute("version", "1.0");
  // On failure the partly written buffer is discarded, so callers get nothing rather than a
  // truncated document.
  if (!writeValue(writer, value)) return std::nullopt;
  writer.writeEndElement();
  writer.writeEndDocument();
  return document;
}

}  // namespace vexlo
