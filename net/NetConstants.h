#pragma once
#include <cstddef>
#include <cstdint>

namespace Corvane {

struct NetConstants {
  static constexpr std::uint32_t Kcp_ReConnect = 200;          // ms between connect packets
  static constexpr std::uint32_t KcpIdleSessionTimeOut = 10;   // s: handshake window, silence limit
  static constexpr std::uint32_t KcpIdleSessionTimeOutMs = KcpIdleSessionTimeOut * 1000;
  static constexpr int SocketBufferSize = 8192;
  static constexpr int Kcp_Mtu = 470;
  static constexpr int Kcp_NoDelay = 1, Kcp_Interval = 10, Kcp_Resend = 1, Kcp_NoCongestion = 1;
  static constexpr int Kcp_SendWindow = 256, Kcp_RecvWindow = 256;
  static constexpr int Kcp_MaxWaitSnd = 2048;      // segments waiting in KCP before sends drop
  static constexpr int Kcp_MaxWaitConnect = 2048;  // messages held for the connect answer
  static constexpr int Kcp_MaxRecvPerTick = 256;   // datagrams read per service tick
  // Server mode: channels made for a SYN and not yet connected; SYNs past it drop.
  static constexpr std::size_t Kcp_MaxHalfOpen = 128;
  static constexpr int Kcp_MaxAcceptAnswers = 5;          // ACKs one half-open channel sends
  static constexpr std::uint32_t Kcp_DropReportMs = 1000;  // at most one dropped-SYN line per this
};

}  // namespace Corvane
