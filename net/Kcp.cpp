/*
 * Passes each call on to the KCP library, turning a null pointer into an exception before the
 * library can dereference it. An instance is created, given its output callback and settings, and
 * then driven by regular KcpUpdate calls. Received datagrams go in through KcpInput and whole
 * messages come out through KcpRecv. Nothing locks here, so callers must keep two threads off one
 * instance.
 */
#include "net/Kcp.h"

#include <stdexcept>

namespace Corvane {

namespace {
void Require(const void* handle) {
  if (handle == nullptr) throw std::runtime_error("kcp error, kcp point is zero");
}
}  // namespace

ikcpcb* Kcp::KcpCreate(std::uint32_t conv, void* user) { return ikcp_create(conv, user); }
void Kcp::KcpRelease(ikcpcb* kcp) {
  Require(kcp);
  ikcp_release(kcp);
}
void Kcp::KcpSetoutput(ikcpcb* kcp, kcp_output output) {
  Require(kcp);
  ikcp_setoutput(kcp, output);
}
int Kcp::KcpNodelay(ikcpcb* kcp, int nodelay, int interval, int resend, int nc) {
  Require(kcp);
  return ikcp_nodelay(kcp, nodelay, interval, resend, nc);
}
int Kcp::KcpWndsize(ikcpcb* kcp, int sndwnd, int rcvwnd) {
  Require(kcp);
  return ikcp_wndsize(kcp, sndwnd, rcvwnd);
}
int Kcp::KcpSetmtu(ikcpcb* kcp, int mtu) {
  Require(kcp);
  return ikcp_setmtu(kcp, mtu);
}
void Kcp::KcpUpdate(ikcpcb* kcp, std::uint32_t current) {
  Require(kcp);
  ikcp_update(kcp, current);
}
std::uint32_t Kcp::KcpCheck(ikcpcb* kcp, std::uint32_t current) {
  Require(kcp);
  return ikcp_check(kcp, current);
}
int Kcp::KcpSend(ikcpcb* kcp, const char* bytes, int length) {
  Require(kcp);
  return ikcp_send(kcp, bytes, length);
}
int Kcp::KcpInput(ikcpcb* kcp, const char* bytes, int offset, int size) {
  Require(kcp);
  // Tested before the pointer moves: offset 5 with size 24 feeds bytes 5 to 28. The upper bound is
  // the caller's to keep, as the buffer's length is not passed.
  if (offset < 0 || size < 0) return -1;
  return ikcp_input(kcp, bytes + offset, size);
}
int Kcp::KcpPeeksize(ikcpcb* kcp) {
  Require(kcp);
  return ikcp_peeksize(kcp);
}
int Kcp::KcpRecv(ikcpcb* kcp, char* buffer, int length) {
  Require(kcp);
  return ikcp_recv(kcp, buffer, length);
}
int Kcp::KcpWaitsnd(ikcpcb* kcp) {
  Require(kcp);
  return ikcp_waitsnd(kcp);
}
// KCP flushes nothing until KcpUpdate has run once on the instance.
void Kcp::KcpFlush(ikcpcb* kcp) {
  Require(kcp);
  ikcp_flush(kcp);
}
// Needs no instance: the id is read from the segment's first four bytes, which the caller must
// have checked are there.
std::uint32_t Kcp::KcpGetconv(const void* segment) {
  Require(segment);
  return ikcp_getconv(segment);
}
void Kcp::KcpSetminrto(ikcpcb* kcp, int minrto) {
  Require(kcp);
  ikcp_setminrto(kcp, minrto);
}

}  // namespace Corvane
