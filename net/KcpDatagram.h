#pragma once
// The frame-server datagrams: one type byte, then unsigned 32-bit little-endian ids.
//   SYN [1][sender id]                       5 bytes
//   ACK [2][sender id][receiver id]          9 bytes
//   FIN [3][sender id][receiver id][0]      13 bytes
//   MSG [4][sender id][KCP segments]         5 + n bytes, the first segment starting
//                                            with the receiver's id
#include <cstddef>
#include <cstdint>
#include <optional>

#include "net/KcpProtocalType.h"

namespace Corvane {

struct KcpDatagram {
  KcpProtocalType type = KcpProtocalType::SYN;
  std::uint32_t senderId = 0;
  std::uint32_t receiverId = 0;  // not in a SYN
  const char* payload = nullptr;  // MSG only: the KCP segments
  int payloadLength = 0;

  static constexpr int SynLength = 5, AckLength = 9, FinLength = 13, MsgHeadLength = 5;
  static constexpr int MsgMinLength = 9;

  // Nothing for a datagram of an unknown type or a wrong length.
  static std::optional<KcpDatagram> Parse(const char* data, std::size_t length);

  static std::uint32_t ReadId(const char* p);
  static void WriteId(char* p, std::uint32_t id);
};

}  // namespace Corvane
