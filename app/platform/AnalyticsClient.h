#pragma once

#include <QString>

namespace vexlo {

// The analytics client as the app sets it up: it knows the app's identifier and namespace and sends
// nothing, because the app sends no signals of its own.
class AnalyticsClient {
 public:
  AnalyticsClient(const QString& appID, const QString& namespaceName)
      : appID_(appID), namespaceName_(namespaceName) {}

  const QString& appID() const { return appID_; }
  const QString& namespaceName() const { return namespaceName_; }

 private:
  QString appID_;
  QString namespaceName_;
};

}  // namespace vexlo
