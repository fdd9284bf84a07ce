// Any bytes fed to ikcp_input, in up to four datagrams, with updates and reads in
// between: nothing may crash, overflow or leak, and no output may exceed the MTU.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kcp/ikcp.h"

namespace {
int Output(const char*, int len, ikcpcb*, void*) {
  if (len > 470) std::abort();
  return len;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ikcpcb* kcp = ikcp_create(0x1234, nullptr);
  ikcp_setoutput(kcp, Output);
  ikcp_nodelay(kcp, 1, 10, 1, 1);
  ikcp_wndsize(kcp, 256, 256);
  ikcp_setmtu(kcp, 470);
  const char msg[600] = {};
  ikcp_send(kcp, msg, sizeof(msg));
  std::uint32_t now = 0;
  const std::size_t part = size / 4 + 1;
  std::vector<char> out(1 << 20);
  for (std::size_t offset = 0; offset < size; offset += part) {
    const std::size_t n = offset + part > size ? size - offset : part;
    ikcp_input(kcp, reinterpret_cast<const char*>(data + offset), static_cast<long>(n));
    now += 10;
    ikcp_update(kcp, now);
    ikcp_check(kcp, now);
    while (ikcp_peeksize(kcp) >= 0 && ikcp_recv(kcp, out.data(), static_cast<int>(out.size())) >= 0) {
    }
  }
  ikcp_waitsnd(kcp);
  ikcp_release(kcp);
  return 0;
}
