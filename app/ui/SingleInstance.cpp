#include "ui/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

constexpr int connectTimeout = 500;  // milliseconds; a live app answers at once
constexpr QByteArrayView showRequest = "show\n";

}  // namespace

QString SingleInstance::defaultSocketPath() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u"/vexlo.socket"_s;
}

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString& socketPath) {
  QLocalSocket running;
  running.connectToServer(socketPath);
  if (running.waitForConnected(connectTimeout)) {
    running.write(showRequest.data(), showRequest.size());
    running.waitForBytesWritten(connectTimeout);
    running.disconnectFromServer();
    return nullptr;
  }
  // Nobody answers: whatever socket file is there was left by an app that ended without closing it.
  QLocalServer::removeServer(socketPath);
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // Without the socket the app still runs; it only cannot be found by a later start.
  server->listen(socketPath);
  return std::unique_ptr<SingleInstance>(new SingleInstance(std::move(server)));
}

SingleInstance::SingleInstance(std::unique_ptr<QLocalServer> server) : server_(std::move(server)) {
  connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() = default;

// Only the one request is understood; anything else is dropped with its connection.
void SingleInstance::answer() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
      if (!client->canReadLine()) {
        if (client->bytesAvailable() > qint64(showRequest.size())) client->abort();
        return;
      }
      if (client->readLine() == showRequest) emit activationRequested();
      client->disconnectFromServer();
    });
  }
}

}  // namespace vexlo
