#include "framework/BufferUtils.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <limits>

namespace Corvane {

BufferUtils::Bytes BufferUtils::AppendHeadBytes(std::span<const uint8_t> data) {
  if (data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("AppendHeadBytes: block too long for its 32-bit length");
  }
  Bytes block(4 + data.size());
  WriteTo(block, 0, static_cast<int32_t>(data.size()));
  std::copy(data.begin(), data.end(), block.begin() + 4);
  return block;
}

BufferUtils::Bytes BufferUtils::GetBytes(std::string_view data) {
  return AppendHeadBytes(std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

BufferUtils::Bytes BufferUtils::GetBytes(std::chrono::system_clock::time_point data) {
  return GetBytes(fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(data)));
}

BufferUtils::Bytes BufferUtils::MergeBytes(std::initializer_list<std::span<const uint8_t>> args) {
  size_t total = 0;
  for (const auto& part : args) total += part.size();
  Bytes merged;
  merged.reserve(total);
  for (const auto& part : args) merged.insert(merged.end(), part.begin(), part.end());
  return merged;
}

std::string BufferUtils::ToHex(uint8_t b) { return fmt::format("{:02X}", b); }

std::string BufferUtils::ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(bytes.size() * 2, '0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::string BufferUtils::ToHex(std::span<const uint8_t> bytes, std::string_view format) {
  if (format.empty()) throw std::invalid_argument("ToHex: empty format");
  const char kind = format[0];
  int width = 0;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9' || width > 99) throw std::invalid_argument("ToHex: bad format " + std::string(format));
    width = width * 10 + (c - '0');
  }
  std::string text;
  for (uint8_t b : bytes) {
    switch (kind) {
      case 'X': text += fmt::format("{:0{}X}", b, width); break;
      case 'x': text += fmt::format("{:0{}x}", b, width); break;
      case 'D': case 'd': text += fmt::format("{:0{}d}", b, width); break;
      default: throw std::invalid_argument("ToHex: bad format " + std::string(format));
    }
  }
  return text;
}

std::string BufferUtils::ToHex(std::span<const uint8_t> bytes, int offset, int count) {
  if (count <= 0) return {};
  CheckRange(bytes.size(), offset, count);
  return ToHex(bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

}  // namespace Corvane
