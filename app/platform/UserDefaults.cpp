/*
 * Stores each defaults domain as a property-list dictionary in one file per domain. Every lookup
 * rereads the file, and every change reads, edits and atomically rewrites the whole dictionary
 * through update.
 */
#include "platform/UserDefaults.h"

#include "platform/AtomicFile.h"
#include "platform/MoveAside.h"
#include "platform/PropertyList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

QString domainDirectory() {
  // Nothing else on this system reads these domains, so they live with our own configuration.
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

}  // namespace

UserDefaults::UserDefaults(const QString& domain)
    : domain_(domain), filePath_(domainDirectory() + u'/' + domain + u".plist"_s) {}

std::optional<UserDefaults> UserDefaults::suite(const QString& domain) {
  // Refuses names that could leave the directory or hide the file: ".." and ".x" start with a dot
  // and "a/b" has a slash, while "com.apple.dt.Xcode" maps to com.apple.dt.Xcode.plist.
  if (domain.isEmpty() || domain.startsWith(u'.') || domain.contains(u'/') || domain.contains(QChar())) {
    return std::nullopt;
  }
  return UserDefaults(domain);
}

UserDefaults UserDefaults::standard() { return UserDefaults(QCoreApplication::applicationName()); }

// Nothing for a file that exists but does not hold a dictionary; an empty dictionary for a missing file.
std::optional<QVariantMap> UserDefaults::read() const {
  QFile file(filePath_);
  // A missing file is an empty domain rather than an error, so a first setValue starts from
  // nothing.
  if (!file.exists()) return QVariantMap();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::optional<QVariant> document = readPropertyList(file.readAll());
  if (!document || document->typeId() != QMetaType::QVariantMap) return std::nullopt;
  return document->toMap();
}

bool UserDefaults::write(const QVariantMap& dictionary) const {
  const std::optional<QByteArray> document = writePropertyList(dictionary);
  // The directory may not exist yet on the first write.
  if (!document || !QDir().mkpath(domainDirectory())) return false;
  return writeFileAtomically(filePath_, *document);
}

// An unreadable file reads as an empty dictionary, so every key is absent.
QVariant UserDefaults::value(const QString& key) const { return read().value_or(QVariantMap()).value(key); }

bool UserDefaults::boolValue(const QString& key, bool fallback) const {
  const QVariant stored = value(key);
  // Only a stored boolean counts; a string "true" or an integer 1 gives the fallback.
  return stored.typeId() == QMetaType::Bool ? stored.toBool() : fallback;
}

bool UserDefaults::setValue(const QString& key, const QVariant& value) {
  return update([&](QVariantMap& dictionary) { dictionary.insert(key, value); });
}

bool UserDefaults::removeValue(const QString& key) {
  return update([&](QVariantMap& dictionary) { dictionary.remove(key); });
}

bool UserDefaults::update(const std::function<void(QVariantMap&)>& change) {
  std::optional<QVariantMap> dictionary = read();
  if (!dictionary) {
    // The unreadable file is kept under another name before the empty dictionary replaces it; if
    // it cannot be moved, nothing is written and false is returned.
    if (moveAside(filePath_, u"settings file could not be read"_s).isEmpty()) return false;
    dictionary.emplace();
  }
  change(*dictionary);
  return write(*dictionary);
}

}  // namespace vexlo
