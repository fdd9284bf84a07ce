/*
 * Turns raw datagrams into KcpDatagram values and converts ids to and from little-endian bytes.
 * Parse picks the layout by the first byte and checks the length before it reads an id, since
 * ReadId has no bounds check of its own. The payload pointer aims into the caller's buffer, so the
 * result must not outlive it.
 */
#include "net/KcpDatagram.h"

namespace Corvane {

std::uint32_t KcpDatagram::ReadId(const char* p) {
  // Unsigned bytes keep a value such as 0xF0 from being sign-extended into the higher bits.
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t{u[0]} | (std::uint32_t{u[1]} << 8) | (std::uint32_t{u[2]} << 16) | (std::uint32_t{u[3]} << 24);
}

void KcpDatagram::WriteId(char* p, std::uint32_t id) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((id >> (8 * i)) & 0xff);
}

std::optional<KcpDatagram> KcpDatagram::Parse(const char* data, std::size_t length) {
  if (data == nullptr || length == 0) return std::nullopt;
  KcpDatagram d;
  switch (static_cast<unsigned char>(data[0])) {
    case 1:
      if (length != SynLength) return std::nullopt;
      d.type = KcpProtocalType::SYN;
      d.senderId = ReadId(data + 1);
      // Returns early because a 5-byte SYN ends before the receiver id at offset 5.
      return d;
    case 2:
      if (length != AckLength) return std::nullopt;
      d.type = KcpProtocalType::ACK;
      break;
    case 3:
      if (length != FinLength) return std::nullopt;
      d.type = KcpProtocalType::FIN;
      break;
    case 4:
      if (length < MsgMinLength || length > 0x7fffffff) return std::nullopt;
      d.type = KcpProtocalType::MSG;
      // The payload starts at offset 5, where the receiver id is also read: a 33-byte MSG has a
      // 28-byte payload whose first four bytes are that id.
      d.payload = data + MsgHeadLength;
      d.payloadLength = static_cast<int>(length - MsgHeadLength);
      break;
    default:
      return std::nullopt;
  }
  d.senderId = ReadId(data + 1);
  d.receiverId = ReadId(data + 5);
  return d;
}

}  // namespace Corvane
