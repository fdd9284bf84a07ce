#pragma once
// The binding of the KCP library: every call except KcpCreate refuses a null handle
// with "kcp error, kcp point is zero".
#include <cstdint>

#include "platform/kcp/ikcp.h"

namespace Corvane {

class Kcp {
 public:
  using kcp_output = ikcp_output_fn;

  Kcp() = delete;

  static ikcpcb* KcpCreate(std::uint32_t conv, void* user);
  static void KcpRelease(ikcpcb* kcp);
  static void KcpSetoutput(ikcpcb* kcp, kcp_output output);
  static int KcpNodelay(ikcpcb* kcp, int nodelay, int interval, int resend, int nc);
  static int KcpWndsize(ikcpcb* kcp, int sndwnd, int rcvwnd);
  static int KcpSetmtu(ikcpcb* kcp, int mtu);
  static void KcpUpdate(ikcpcb* kcp, std::uint32_t current);
  static std::uint32_t KcpCheck(ikcpcb* kcp, std::uint32_t current);
  static int KcpSend(ikcpcb* kcp, const char* bytes, int length);
  // Feeds the `size` bytes that start at `offset`.
  static int KcpInput(ikcpcb* kcp, const char* bytes, int offset, int size);
  static int KcpPeeksize(ikcpcb* kcp);
  static int KcpRecv(ikcpcb* kcp, char* buffer, int length);
  static int KcpWaitsnd(ikcpcb* kcp);
  static void KcpFlush(ikcpcb* kcp);
  static std::uint32_t KcpGetconv(const void* segment);
  static void KcpSetminrto(ikcpcb* kcp, int minrto);
};

// Releases the instance it holds.
struct KcpDeleter {
  void operator()(ikcpcb* kcp) const noexcept { ikcp_release(kcp); }
};

}  // namespace Corvane
