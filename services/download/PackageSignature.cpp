#include "services/download/PackageSignature.h"

#include <sodium.h>

#include <stdexcept>

namespace Corvane {

namespace {

void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not start");
}

}  // namespace

std::optional<PackageSignature::PublicKey> PackageSignature::ParsePublicKey(std::string_view hex) {
  if (hex.size() != 2 * KeyBytes) return std::nullopt;
  PublicKey key{};
  size_t written = 0;
  const char* end = nullptr;
  if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &written, &end) != 0 ||
      written != KeyBytes || end != hex.data() + hex.size()) {
    return std::nullopt;
  }
  return key;
}

bool PackageSignature::Verify(std::span<const uint8_t> message, std::span<const uint8_t> signature,
                              const PublicKey& key) {
  EnsureSodium();
  if (signature.size() != SignatureBytes) return false;
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), key.data()) == 0;
}

}  // namespace Corvane
