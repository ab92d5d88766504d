#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vexlo {

// Whether `signature` is the detached Ed25519 signature of `content` by the holder of `publicKey` (32 bytes).
bool isValidUpdateSignature(QByteArrayView content, const QByteArray& signature, const QByteArray& publicKey);

// Whether `publicKey` has the size of an Ed25519 public key.
bool isUpdatePublicKey(const QByteArray& publicKey);

}  // namespace vexlo
