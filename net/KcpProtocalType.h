#pragma once
#include <cstdint>

namespace Corvane {

// The first byte of every frame-server datagram.
enum class KcpProtocalType : std::uint8_t { SYN = 1, ACK = 2, FIN = 3, MSG = 4 };

}  // namespace Corvane
