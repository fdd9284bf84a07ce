#pragma once
// MD5 texts of files and byte arrays in the package config's form: each digest byte
// as lower-case hexadecimal without a leading zero ("a" for 0A, "0" for 00), joined
// without separator, so 16 to 32 characters.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Corvane {

class MD5Tool {
 public:
  MD5Tool() = delete;

  static std::string GetMD5(std::span<const uint8_t> data);
  // The empty text when the file does not exist (or vanishes before it is opened,
  // which is logged). Read errors propagate.
  static std::string GetFileMD5(const std::filesystem::path& filePath);
};

}  // namespace Corvane
