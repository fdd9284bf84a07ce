/*
 * Turns the seed in a JSON file into an Ed25519 key pair and makes detached signatures with it.
 * Load starts libsodium before any other call to it, so a key that exists is ready to sign.
 */
#include "tools/packagetool/PackageKey.h"

#include <sodium.h>

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace PackageTool {

namespace {
std::array<uint8_t, 32> Hex32(const nlohmann::json& j, const char* key, const std::string& where) {
  if (!j.contains(key) || !j.at(key).is_string()) throw std::runtime_error(where + ": \"" + key + "\" is missing");
  const std::string hex = j.at(key).get<std::string>();
  std::array<uint8_t, 32> out{};
  size_t written = 0;
  const char* end = nullptr;
  // sodium_hex2bin stops at the first character that is no hex digit and can still report success,
  // so the byte count and the end position are checked too.
  if (hex.size() != 64 ||
      sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &written, &end) != 0 ||
      written != out.size() || end != hex.data() + hex.size()) {
    throw std::runtime_error(where + ": \"" + key + "\" is not 64 hexadecimal digits");
  }
  return out;
}
}  // namespace

PackageKey PackageKey::Load(const std::filesystem::path& file) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot read");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  std::array<uint8_t, 32> seed = Hex32(j, "Ed25519Seed", file.string());
  PackageKey key;
  // The same seed gives the same pair each time, which is what lets "PublicKey" be compared below.
  crypto_sign_seed_keypair(key.m_Public.data(), key.m_Secret.data(), seed.data());
  sodium_memzero(seed.data(), seed.size());
  if (j.contains("PublicKey") && Hex32(j, "PublicKey", file.string()) != key.m_Public)
    throw std::runtime_error(file.string() + ": \"PublicKey\" is not the public half of \"Ed25519Seed\"");
  return key;
}

PackageKey::~PackageKey() { sodium_memzero(m_Secret.data(), m_Secret.size()); }

PackageKey::PackageKey(PackageKey&& other) noexcept : m_Public(other.m_Public), m_Secret(other.m_Secret) {
  // Moving an array copies its bytes, so the source must be wiped by hand.
  sodium_memzero(other.m_Secret.data(), other.m_Secret.size());
}

std::string PackageKey::PublicKeyHex() const {
  // Two digits for each byte and the closing zero: 65 characters.
  char hex[2 * 32 + 1];
  sodium_bin2hex(hex, sizeof hex, m_Public.data(), m_Public.size());
  return hex;
}

std::vector<uint8_t> PackageKey::Sign(const std::string& bytes) const {
  std::vector<uint8_t> sig(crypto_sign_BYTES);
  crypto_sign_detached(sig.data(), nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       m_Secret.data());
  return sig;
}

}  // namespace PackageTool
