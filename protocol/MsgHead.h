#pragma once
// The 8-byte head of a message frame: message id, then body length, both unsigned
// 32-bit little-endian. No magic, version or checksum.
#include <cstddef>
#include <cstdint>

namespace Corvane {

class SteamBuffer;

class MsgHead {
 public:
  // Body encodings; no head field carries one and every body is Protocol Buffers.
  enum class Servilize_Type : int32_t { E_ProtoBuf = 0, E_Json = 1 };

  static constexpr uint32_t Length = 8;
  // The largest body either link accepts or sends. A replay of 9,000 frames with
  // their commands stays well below it.
  static constexpr uint32_t MaxBodyLength = 4u * 1024u * 1024u;
  static constexpr std::size_t MaxFrameLength = Length + MaxBodyLength;

  uint32_t m_msgid = 0;
  uint32_t m_lengh = 0;

  // The head from / into 8 bytes of a frame, without a stream.
  void ReadFrom(const uint8_t* bytes) noexcept {
    m_msgid = LoadLe(bytes);
    m_lengh = LoadLe(bytes + 4);
  }
  void WriteTo(uint8_t* bytes) const noexcept {
    StoreLe(bytes, m_msgid);
    StoreLe(bytes + 4, m_lengh);
  }

  // Writes id then length at the stream's position.
  bool SerializeByStream(SteamBuffer& stream) const;
  // Moves the stream to position first.
  bool SerializeByStreamPos(SteamBuffer& stream, std::size_t position) const;
  // False, reading nothing, when fewer than 8 bytes lie after the position.
  bool DeserializeByStream(SteamBuffer& stream);

 private:
  // Byte by byte, so the order holds on any host; compilers make one move of it.
  static uint32_t LoadLe(const uint8_t* p) noexcept {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  }
  static void StoreLe(uint8_t* p, uint32_t value) noexcept {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
  }
};

}  // namespace Corvane
