#pragma once
// The byte stream of one envelope: a growable in-memory stream with a read/write
// position and a length, read and written as little-endian unsigned 32-bit values
// and raw bytes. The capacity it has grown to is kept across resets, so a reused
// envelope builds frames without allocating.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace Corvane {

class SteamBuffer {
 public:
  // Initial capacity in bytes of an envelope's stream; the game constants name it
  // too (GameConstant::DefaultSteamBuffer), so one value serves both.
  static inline int32_t DefaultCapacity = 512;

  explicit SteamBuffer(int32_t capacity);

  // Position 0, length 0; the capacity stays.
  void ResetStream() noexcept {
    m_Length = 0;
    m_Position = 0;
  }

  std::size_t Position() const noexcept { return m_Position; }
  // Moves the position; a position past the end is clamped to the length.
  void SetPosition(std::size_t position) noexcept {
    m_Position = position < m_Length ? position : m_Length;
  }
  std::size_t Length() const noexcept { return m_Length; }
  std::size_t Capacity() const noexcept { return m_Bytes.capacity(); }

  void WriteUInt32(uint32_t value) {
    std::span<uint8_t> out = WriteInPlace(4);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
  }
  void Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    std::span<uint8_t> out = WriteInPlace(bytes.size());
    std::memcpy(out.data(), bytes.data(), bytes.size());
  }
  // Makes room for count bytes at the position, moves the position past them and
  // returns them for the caller to fill in place.
  std::span<uint8_t> WriteInPlace(std::size_t count) {
    const std::size_t end = m_Position + count;
    if (end > m_Length) {
      if (end > m_Bytes.size()) Grow(end);
      m_Length = end;
    }
    std::span<uint8_t> out(m_Bytes.data() + m_Position, count);
    m_Position = end;
    return out;
  }

  // False (and nothing read) when fewer than 4 bytes lie after the position.
  bool ReadUInt32(uint32_t& value) noexcept {
    if (m_Length - m_Position < 4) return false;
    const uint8_t* p = m_Bytes.data() + m_Position;
    value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
            static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    m_Position += 4;
    return true;
  }
  // The bytes from the position to the end; the position moves to the end.
  std::vector<uint8_t> ReadToEnd();

  // Every byte of the stream, whatever the position.
  std::span<const uint8_t> Bytes() const noexcept { return {m_Bytes.data(), m_Length}; }

  // Drops the storage; the stream is empty with no capacity afterwards.
  void Dispose() noexcept;

 private:
  void Grow(std::size_t size);

  // Storage up to the furthest byte ever written; the stream is its first m_Length
  // bytes, so a reset and the next frame write over old bytes without filling them.
  std::vector<uint8_t> m_Bytes;
  std::size_t m_Length = 0;
  std::size_t m_Position = 0;
};

}  // namespace Corvane
