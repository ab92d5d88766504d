/*
 * Verifies update packages with libsodium's detached Ed25519 check, refusing wrongly sized keys or
 * signatures first.
 */
#include "platform/UpdateSignature.h"

#include <sodium.h>

namespace vexlo {

bool isUpdatePublicKey(const QByteArray& publicKey) { return publicKey.size() == crypto_sign_PUBLICKEYBYTES; }

bool isValidUpdateSignature(QByteArrayView content, const QByteArray& signature, const QByteArray& publicKey) {
  // sodium_init returns a negative value only on failure, and calling it again after success is
  // harmless, so each check calls it.
  if (sodium_init() < 0) return false;
  // Verification reads exactly 64 signature bytes and 32 key bytes, so any other size is refused
  // before it runs.
  if (signature.size() != crypto_sign_BYTES || !isUpdatePublicKey(publicKey)) return false;
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                     reinterpret_cast<const unsigned char*>(content.data()),
                                     static_cast<unsigned long long>(content.size()),
                                     reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

}  // namespace vexlo
