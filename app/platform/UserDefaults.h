#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vexlo {

// The defaults of one domain: our own settings, or another application's preferences such as
// "com.apple.dt.Xcode". Each domain is one XML property-list file holding a dictionary, in the
// user's configuration directory for this application. Every read and write goes to the file, so
// two objects on the same domain never disagree.
class UserDefaults {
 public:
  // The defaults of the named domain; nothing when the name cannot be a file name of its own.
  static std::optional<UserDefaults> suite(const QString& domain);
  // Our application's own settings.
  static UserDefaults standard();

  const QString& domain() const { return domain_; }
  const QString& filePath() const { return filePath_; }

  // The value under the key, or an invalid QVariant when there is none.
  QVariant value(const QString& key) const;
  bool boolValue(const QString& key, bool fallback) const;

  // Both write the whole domain atomically and report whether the file was written. A file that
  // exists but cannot be read is moved aside first rather than overwritten.
  bool setValue(const QString& key, const QVariant& value);
  bool removeValue(const QString& key);

 private:
  explicit UserDefaults(const QString& domain);

  std::optional<QVariantMap> read() const;
  bool write(const QVariantMap& dictionary) const;
  bool update(const std::function<void(QVariantMap&)>& change);

  QString domain_;
  QString filePath_;
};

}  // namespace vexlo
