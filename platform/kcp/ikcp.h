#pragma once
// KCP: an ARQ protocol that turns an unreliable datagram link into reliable, ordered
// messages. The state object holds no socket, thread or clock: output goes through a
// callback and the caller passes the current time to ikcp_update, so the same code
// runs over a real socket, a lossy test link or a fake clock.
//
// Wire format of a segment (little-endian, 24-byte header):
//   conv u32 | cmd u8 | frg u8 | wnd u16 | ts u32 | sn u32 | una u32 | len u32 | data
// cmd: 81 push, 82 ack, 83 window probe (ask), 84 window tell.
// One ikcp_send message is cut into at most IKCP_MAX_FRAGMENTS segments of at most
// MSS = MTU - 24 bytes; frg counts down to 0 on the last one.
//
// Not thread-safe: an instance is used by one thread at a time.

#include <cstdint>

extern "C" {

struct IKCPCB;
typedef struct IKCPCB ikcpcb;

typedef int (*ikcp_output_fn)(const char* buf, int len, ikcpcb* kcp, void* user);

enum : std::uint32_t {
  IKCP_OVERHEAD = 24,
  IKCP_CMD_PUSH = 81,
  IKCP_CMD_ACK = 82,
  IKCP_CMD_WASK = 83,
  IKCP_CMD_WINS = 84,
  // A message must fit a receive window of the protocol's default size (128) on the
  // other side, or it could never be reassembled there.
  IKCP_MAX_FRAGMENTS = 127,
};

// A new instance whose segments carry `conv`; `user` comes back in every output call.
ikcpcb* ikcp_create(std::uint32_t conv, void* user);
// Frees the instance; no output call happens afterwards.
void ikcp_release(ikcpcb* kcp);
void ikcp_setoutput(ikcpcb* kcp, ikcp_output_fn output);

// Received segments are not filtered by conversation: the caller routes datagrams to
// the instance. Returns 0, or negative for a malformed datagram (segments before the
// fault are kept).
int ikcp_input(ikcpcb* kcp, const char* data, long size);
// Queues one message; it arrives whole and in order at the other side's ikcp_recv.
// Returns 0, -1 for a negative length, -2 when it needs too many fragments.
int ikcp_send(ikcpcb* kcp, const char* buffer, int len);
// Size of the next complete message, negative when there is none.
int ikcp_peeksize(const ikcpcb* kcp);
// Copies out and removes the next complete message: its size, -1 when none is
// complete, -3 when `len` is too small (the message stays).
int ikcp_recv(ikcpcb* kcp, char* buffer, int len);

// Timers, retransmission and flushing; every output call happens in here or in
// ikcp_flush. `current` is in milliseconds on the caller's clock and may wrap. The
// interval paces window probes; messages the window admits and retransmissions that
// fell due go out on the first update after they appear. Acknowledgements ride along
// with them, or wait at most one interval: alone they would cost a datagram each.
void ikcp_update(ikcpcb* kcp, std::uint32_t current);
// When ikcp_update needs to be called next, at the latest.
std::uint32_t ikcp_check(const ikcpcb* kcp, std::uint32_t current);
void ikcp_flush(ikcpcb* kcp);

// Output datagrams are never longer than the MTU. Returns 0, negative when too small.
int ikcp_setmtu(ikcpcb* kcp, int mtu);
int ikcp_wndsize(ikcpcb* kcp, int sndwnd, int rcvwnd);
// nodelay 0/1/2, internal interval in ms, fast resend after `resend` skipped
// acknowledgements (0 off), nc 1 turns congestion control off. Negative keeps a value.
int ikcp_nodelay(ikcpcb* kcp, int nodelay, int interval, int resend, int nc);
void ikcp_setminrto(ikcpcb* kcp, int minrto);
// Segments waiting to be sent or acknowledged.
int ikcp_waitsnd(const ikcpcb* kcp);
// The conversation id of a segment (reads 4 bytes).
std::uint32_t ikcp_getconv(const void* ptr);
std::uint32_t ikcp_getconv_of(const ikcpcb* kcp);
}
