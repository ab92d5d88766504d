#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace vexlo {

// One running app per user. The first start listens on a local socket in the user's runtime directory; a
// later start finds it there, asks the running app to show its window and ends.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket of this user's app.
  static QString defaultSocketPath();
  // The listening instance, or nothing when an app already runs there and was asked to show itself.
  static std::unique_ptr<SingleInstance> claim(const QString& socketPath);
  ~SingleInstance() override;

 signals:
  // A later start asked for the window.
  void activationRequested();

 private:
  explicit SingleInstance(std::unique_ptr<QLocalServer> server);
  void answer();

  std::unique_ptr<QLocalServer> server_;
};

}  // namespace vexlo
