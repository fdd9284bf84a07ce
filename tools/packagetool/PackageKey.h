#pragma once
// The signing key of a package, read from a settings file (JSON):
//
//   {"Ed25519Seed": "<64 hex digits>", "PublicKey": "<64 hex digits>"}
//
// The seed makes the Ed25519 key pair; "PublicKey", when present, must be the pair's
// public half, so that an edit of one without the other fails the build instead of
// signing with a key the clients do not know.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "services/download/PackageSignature.h"

namespace PackageTool {

class PackageKey {
 public:
  // Throws std::runtime_error naming the file and what is wrong.
  static PackageKey Load(const std::filesystem::path& file);
  ~PackageKey();
  PackageKey(PackageKey&& other) noexcept;
  PackageKey(const PackageKey&) = delete;
  PackageKey& operator=(const PackageKey&) = delete;

  const Corvane::PackageSignature::PublicKey& PublicKey() const { return m_Public; }
  std::string PublicKeyHex() const;
  // The detached signature of bytes (64 raw bytes).
  std::vector<uint8_t> Sign(const std::string& bytes) const;

 private:
  PackageKey() = default;
  Corvane::PackageSignature::PublicKey m_Public{};
  std::array<uint8_t, 64> m_Secret{};  // wiped when the key goes
};

}  // namespace PackageTool
