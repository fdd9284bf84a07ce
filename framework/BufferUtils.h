#pragma once
// Byte-array helpers. Multi-byte values are written little-endian whatever the
// processor. Length-prefixed blocks start with a signed 32-bit little-endian count
// of the bytes that follow.
#include <bit>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Corvane {

class BufferUtils {
 public:
  using Bytes = std::vector<uint8_t>;

  BufferUtils() = delete;

  // Writes into the caller's buffer without allocating. Bytes go one at a time from
  // the lowest offset; a byte outside the buffer raises std::out_of_range and the
  // bytes before it stay written.
  static void WriteTo(std::span<uint8_t> bytes, int offset, uint32_t num) { WriteLE<4>(bytes, offset, num); }
  static void WriteTo(std::span<uint8_t> bytes, int offset, int32_t num) {
    WriteLE<4>(bytes, offset, static_cast<uint32_t>(num));
  }
  static void WriteTo(std::span<uint8_t> bytes, int offset, int16_t num) {
    WriteLE<2>(bytes, offset, static_cast<uint16_t>(num));
  }
  static void WriteTo(std::span<uint8_t> bytes, int offset, uint16_t num) { WriteLE<2>(bytes, offset, num); }
  static void WriteTo(std::span<uint8_t> bytes, int offset, uint8_t num) { WriteLE<1>(bytes, offset, num); }

  static Bytes GetBytes(int16_t data) { return LE<2>(static_cast<uint16_t>(data)); }
  static Bytes GetBytes(int32_t data) { return LE<4>(static_cast<uint32_t>(data)); }
  static Bytes GetBytes(uint64_t data) { return LE<8>(data); }
  template <std::same_as<bool> B>
  static Bytes GetBytes(B data) {
    return Bytes{static_cast<uint8_t>(data ? 1 : 0)};
  }
  // Only the low 8 bits of the 16-bit character.
  static Bytes GetBytes(char16_t data) { return Bytes{static_cast<uint8_t>(data & 0xFF)}; }
  // Length-prefixed block of the text's UTF-8 bytes.
  static Bytes GetBytes(std::string_view data);
  static Bytes GetBytes(const char* data) { return GetBytes(std::string_view(data)); }
  static Bytes GetBytes(const std::string& data) { return GetBytes(std::string_view(data)); }
  // Length-prefixed block of the date-time's text ("YYYY-MM-DD hh:mm:ss", UTC).
  static Bytes GetBytes(std::chrono::system_clock::time_point data);
  static Bytes GetBytes(std::span<const uint8_t> data) { return Bytes(data.begin(), data.end()); }
  static Bytes GetBytes(const Bytes& data) { return data; }
  static Bytes GetBytes(std::span<const uint8_t> data, int pos, int count) {
    CheckRange(data.size(), pos, count);
    return Bytes(data.begin() + pos, data.begin() + pos + count);
  }

  static Bytes AppendHeadBytes(std::span<const uint8_t> data);
  // The arrays one after another; empty entries (null arrays) add nothing.
  static Bytes MergeBytes(std::initializer_list<std::span<const uint8_t>> args);

  template <class T>
  static std::vector<T> CloneRange(std::span<const T> source, int offset, int length) {
    CheckRange(source.size(), offset, length);
    return std::vector<T>(source.begin() + offset, source.begin() + offset + length);
  }
  template <class T>
  static std::vector<T> CloneRange(const std::vector<T>& source, int offset, int length) {
    return CloneRange(std::span<const T>(source), offset, length);
  }

  // The raw bytes of a plain structure in its memory layout.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  static Bytes ClassToBytes(const T& structure) {
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &structure, sizeof(T));
    return bytes;
  }

  // Two upper-case hexadecimal digits per byte.
  static std::string ToHex(uint8_t b);
  static std::string ToHex(std::span<const uint8_t> bytes);
  // Each byte in a numeric format: "X2"/"x2" (hexadecimal, upper or lower case) or
  // "D3" (decimal), the digit being the minimum width.
  static std::string ToHex(std::span<const uint8_t> bytes, std::string_view format);
  // The empty text for a count of 0 or less.
  static std::string ToHex(std::span<const uint8_t> bytes, int offset, int count);

  // The bytes as text (UTF-8, copied as they are).
  static std::string ToStr(std::span<const uint8_t> bytes) { return Text(bytes); }
  static std::string ToStr(std::span<const uint8_t> bytes, int index, int count) {
    CheckRange(bytes.size(), index, count);
    return Text(bytes.subspan(static_cast<size_t>(index), static_cast<size_t>(count)));
  }
  static std::string Utf8ToStr(std::span<const uint8_t> bytes) { return ToStr(bytes); }
  static std::string Utf8ToStr(std::span<const uint8_t> bytes, int index, int count) {
    return ToStr(bytes, index, count);
  }

 private:
  template <int Width>
  static void WriteLE(std::span<uint8_t> bytes, int offset, uint64_t value) {
    if (offset >= 0 && static_cast<uint64_t>(offset) + Width <= bytes.size()) {
      uint8_t* at = bytes.data() + offset;
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, Width);  // the low bytes, in memory order
      } else {
        for (int i = 0; i < Width; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
      }
      return;
    }
    // Partly outside: the bytes inside are written, then the first one outside fails.
    for (int i = 0; i < Width; ++i) {
      const int64_t at = static_cast<int64_t>(offset) + i;
      if (at < 0 || static_cast<uint64_t>(at) >= bytes.size()) {
        throw std::out_of_range("Index was outside the bounds of the array.");
      }
      bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(value >> (8 * i));
    }
  }
  template <int Width>
  static Bytes LE(uint64_t value) {
    Bytes bytes(static_cast<size_t>(Width));
    WriteLE<Width>(bytes, 0, value);
    return bytes;
  }
  static void CheckRange(size_t size, int pos, int count) {
    if (pos < 0 || count < 0 || static_cast<uint64_t>(pos) + static_cast<uint64_t>(count) > size) {
      throw std::out_of_range("Offset and length were out of bounds for the array.");
    }
  }
  static std::string Text(std::span<const uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
};

}  // namespace Corvane
