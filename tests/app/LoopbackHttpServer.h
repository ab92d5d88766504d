#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

namespace vexlo {

// A tiny HTTP/1.1 server on 127.0.0.1 serving fixed answers, so that tests reach the real network stack.
class LoopbackHttpServer : public QObject {
 public:
  enum class Behaviour {
    complete,
    // Announces the whole body but sends half of it, then closes the connection.
    truncated,
    // Reads the request and never answers.
    silent,
  };

  struct Response {
    int status = 200;
    QByteArray body;
    Behaviour behaviour = Behaviour::complete;
  };

  LoopbackHttpServer();

  void serve(const QString& path, Response response) { responses_.insert(path, std::move(response)); }
  QUrl url(const QString& path) const;
  // Paths asked for, in order.
  const QStringList& requests() const { return requests_; }

 private:
  void answer(QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, Response> responses_;
  QStringList requests_;
};

}  // namespace vexlo
