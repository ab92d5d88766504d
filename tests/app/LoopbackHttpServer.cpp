/*
 * Serves fixed HTTP answers on a loopback port. The constructor listens on a port the system picks
 * and routes each accepted socket's readyRead to answer. answer reads the request line, records
 * the path and writes the response registered by serve, or a 404.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace vexlo {

LoopbackHttpServer::LoopbackHttpServer() {
  server_.listen(QHostAddress::LocalHost);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
  });
}

QUrl LoopbackHttpServer::url(const QString& path) const {
  return QUrl(u"http://127.0.0.1:%1%2"_s.arg(server_.serverPort()).arg(path));
}

void LoopbackHttpServer::answer(QTcpSocket* socket) {
  // readyRead can fire more than once per request; the answered property lets each socket reply
  // once, and only after a whole line has arrived.
  if (!socket->canReadLine() || socket->property("answered").toBool()) return;
  const QList<QByteArray> requestLine = socket->readLine().split(' ');
  socket->readAll();
  socket->setProperty("answered", true);
  const QString path = requestLine.value(1).isEmpty() ? u"/"_s : QString::fromLatin1(requestLine.value(1));
  requests_.append(path);
  // Paths never passed to serve get status 404 with the body "not found".
  const Response response = responses_.value(path, Response{404, "not found"});
  if (response.behaviour == Behaviour::silent) return;
  const QByteArray body =
      response.behaviour == Behaviour::truncated ? response.body.left(response.body.size() / 2) : response.body;
  // Content-Length always gives the full body size, so a truncated reply leaves the client short
  // of bytes.
  socket->write("HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK" : " Error") +
                "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                "\r\nConnection: close\r\n\r\n" + body);
  socket->disconnectFromHost();
}

}  // namespace vexlo
