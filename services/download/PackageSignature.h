#pragma once
// The detached Ed25519 signature of a package config. The signature file sits next
// to the config under the config's name with ".sig" appended and holds the 64 raw
// signature bytes; the public key is configuration, 64 hexadecimal digits.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Corvane {

class PackageSignature {
 public:
  static constexpr size_t KeyBytes = 32;
  static constexpr size_t SignatureBytes = 64;
  static constexpr const char* SignatureExt = ".sig";

  using PublicKey = std::array<uint8_t, KeyBytes>;

  PackageSignature() = delete;

  // None for a text that is not exactly 64 hexadecimal digits.
  static std::optional<PublicKey> ParsePublicKey(std::string_view hex);
  // True only for a signature of exactly 64 bytes that is valid for the bytes.
  static bool Verify(std::span<const uint8_t> message, std::span<const uint8_t> signature, const PublicKey& key);
};

}  // namespace Corvane
