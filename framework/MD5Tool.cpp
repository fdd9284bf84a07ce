#include "framework/MD5Tool.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "framework/DebugHandler.h"

namespace Corvane {

namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewContext() {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 digest is not available");
  }
  return context;
}

std::string Finish(EVP_MD_CTX* context) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context, digest, &size) != 1) throw std::runtime_error("MD5 digest failed");
  std::string text;
  for (unsigned int i = 0; i < size; ++i) text += fmt::format("{:x}", digest[i]);
  return text;
}

}  // namespace

std::string MD5Tool::GetMD5(std::span<const uint8_t> data) {
  auto context = NewContext();
  if (EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1) throw std::runtime_error("MD5 digest failed");
  return Finish(context.get());
}

std::string MD5Tool::GetFileMD5(const std::filesystem::path& filePath) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(filePath, error)) return {};
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(filePath.c_str(), "rb"), &std::fclose);
  if (!file) {
    const int code = errno;
    if (code == ENOENT) {
      DebugHandler::Log("Could not find file '" + filePath.string() + "'.");
      return {};
    }
    throw std::system_error(code, std::generic_category(), "cannot open " + filePath.string());
  }
  auto context = NewContext();
  unsigned char block[64 * 1024];
  // Read until the end: one read may return fewer bytes than the file holds.
  for (;;) {
    const size_t n = std::fread(block, 1, sizeof block, file.get());
    if (n > 0 && EVP_DigestUpdate(context.get(), block, n) != 1) throw std::runtime_error("MD5 digest failed");
    if (n < sizeof block) {
      if (std::ferror(file.get())) {
        throw std::system_error(EIO, std::generic_category(), "cannot read " + filePath.string());
      }
      break;
    }
  }
  return Finish(context.get());
}

}  // namespace Corvane
