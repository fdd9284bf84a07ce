/*
 * Runs both directions of one conversation on a single control block. ikcp_send cuts a message
 * into segments on snd_queue; Flush moves what the window admits to snd_buf, numbers it and packs
 * it into datagrams. ikcp_input drops acknowledged segments from snd_buf and sorts arriving data
 * into rcv_buf, whose in-order prefix goes on to rcv_queue for ikcp_recv. Acknowledgements and
 * window answers are only noted on the way and written by the next flush. Time enters through
 * ikcp_update, which must run once before a flush does anything.
 */
#include "platform/kcp/ikcp.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <vector>

namespace {

// Retransmission time-outs are in milliseconds.
constexpr std::uint32_t kRtoNoDelayMin = 30;
constexpr std::uint32_t kRtoMin = 100;
constexpr std::uint32_t kRtoDefault = 200;
constexpr std::uint32_t kRtoMax = 60000;
constexpr std::uint32_t kAskSend = 1;  // we must send a window probe
constexpr std::uint32_t kAskTell = 2;  // we must tell our window
// Windows count segments, not bytes.
constexpr std::uint32_t kWndSnd = 32;
constexpr std::uint32_t kWndRcv = 128;
constexpr std::uint32_t kMtuDefault = 1400;
constexpr std::uint32_t kMtuMin = 50;
constexpr std::uint32_t kInterval = 100;
// Transmissions of one segment at which Flush sets `state` to -1.
constexpr std::uint32_t kDeadLink = 20;
constexpr std::uint32_t kThreshInit = 2;
constexpr std::uint32_t kThreshMin = 2;
// Milliseconds: the first wait before asking a peer that reports a zero window, and the longest
// wait between asks.
constexpr std::uint32_t kProbeInit = 7000;
constexpr std::uint32_t kProbeLimit = 120000;
constexpr std::uint32_t kFastAckLimit = 5;

// Sequence numbers and times wrap; their order is the sign of the 32-bit difference.
inline std::int32_t Diff(std::uint32_t later, std::uint32_t earlier) {
  // 5 against 0xfffffffe gives 7, so 5 counts as later although it is the smaller number. This
  // holds while the two are less than 2^31 apart.
  return static_cast<std::int32_t>(later - earlier);
}

// The fields up to `una` travel in the header, with the length taken from `data`; those from
// `resendts` to `xmit` are the sender's own bookkeeping.
struct Segment {
  std::uint32_t conv = 0;
  std::uint32_t cmd = 0;
  std::uint32_t frg = 0;
  std::uint32_t wnd = 0;
  std::uint32_t ts = 0;
  std::uint32_t sn = 0;
  std::uint32_t una = 0;
  std::uint32_t resendts = 0;
  std::uint32_t rto = 0;
  // Input calls that acknowledged a later segment while this one was still waiting.
  std::uint32_t fastack = 0;
  std::uint32_t xmit = 0;
  std::vector<char> data;
};

// Lists, so a segment moves between queues and to the spare list by relinking: in a
// steady exchange no segment is allocated or freed.
using SegmentList = std::list<Segment>;

// Bytes go out one by one, lowest first, so the host's byte order does not matter.
void Put8(std::vector<char>& out, std::uint32_t v) { out.push_back(static_cast<char>(v & 0xff)); }
void Put16(std::vector<char>& out, std::uint32_t v) {
  Put8(out, v);
  Put8(out, v >> 8);
}
void Put32(std::vector<char>& out, std::uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}
// The cast keeps a byte of 0x80 or more from being sign-extended into the higher bits.
std::uint32_t Get8(const char* p) { return static_cast<unsigned char>(p[0]); }
std::uint32_t Get16(const char* p) { return Get8(p) | (Get8(p + 1) << 8); }
std::uint32_t Get32(const char* p) { return Get16(p) | (Get16(p + 2) << 16); }

}  // namespace

struct IKCPCB {
  std::uint32_t conv = 0;
  std::uint32_t mtu = kMtuDefault;
  std::uint32_t mss = kMtuDefault - IKCP_OVERHEAD;
  std::int32_t state = 0;
  // In wrapping order: the oldest unacknowledged number, the next to assign, and the next to move
  // into rcv_queue. snd_buf and rcv_buf stay sorted by sn; segments in snd_queue have no number
  // yet.
  std::uint32_t snd_una = 0, snd_nxt = 0, rcv_nxt = 0;
  std::uint32_t ssthresh = kThreshInit;
  // rx_srtt of 0 means that no round trip has been measured.
  std::int32_t rx_rttval = 0, rx_srtt = 0;
  std::int32_t rx_rto = kRtoDefault, rx_minrto = kRtoMin;
  std::uint32_t snd_wnd = kWndSnd, rcv_wnd = kWndRcv, rmt_wnd = kWndRcv;
  // cwnd counts segments; incr is the same window in bytes, so that it can grow by fractions of a
  // segment.
  std::uint32_t cwnd = 0, probe = 0, incr = 0;
  std::uint32_t current = 0, interval = kInterval, ts_flush = kInterval;
  std::uint32_t nodelay = 0;
  bool updated = false;
  std::uint32_t ts_probe = 0, probe_wait = 0;
  std::uint32_t dead_link = kDeadLink;
  std::uint32_t fastresend = 0;
  std::int32_t fastlimit = kFastAckLimit;
  bool nocwnd = false;
  SegmentList snd_queue, rcv_queue, snd_buf, rcv_buf;
  SegmentList spare;  // finished segments kept for reuse, with their data capacity
  std::vector<std::pair<std::uint32_t, std::uint32_t>> acklist;  // (sn, ts)
  std::vector<char> buffer;  // one datagram being assembled
  void* user = nullptr;
  ikcp_output_fn output = nullptr;

  // A blank segment linked into `into` before `pos`, reused from the spares when there
  // is one.
  SegmentList::iterator Take(SegmentList& into, SegmentList::iterator pos) {
    if (spare.empty()) {
      auto it = into.emplace(pos);
      it->data.reserve(mss);
      return it;
    }
    into.splice(pos, spare, spare.begin());
    // splice links the node just before `pos`, so it is found one step back.
    return std::prev(pos);
  }

  // Keeps a finished segment for reuse, up to what both windows can hold in flight;
  // beyond that (after a burst) it is freed.
  void Recycle(SegmentList& from, SegmentList::iterator it) {
    if (spare.size() >= static_cast<std::size_t>(snd_wnd) + rcv_wnd) {
      from.erase(it);
      return;
    }
    // The vector is moved out around the reset so that its capacity survives.
    std::vector<char> data = std::move(it->data);
    data.clear();
    *it = Segment{};
    it->data = std::move(data);
    spare.splice(spare.begin(), from, it);
  }

  // The window told to the peer. Segments waiting out of order in rcv_buf do not count: with
  // rcv_wnd 128 and 100 segments in rcv_queue it is 28.
  std::uint32_t WndUnused() const {
    return rcv_queue.size() < rcv_wnd ? rcv_wnd - static_cast<std::uint32_t>(rcv_queue.size()) : 0;
  }

  // The bytes are the callback's only during the call, as the buffer is refilled afterwards. Its
  // result is ignored: a datagram that failed to go out is treated like one lost on the link.
  void Output() {
    if (!buffer.empty() && output != nullptr) {
      output(buffer.data(), static_cast<int>(buffer.size()), this, user);
    }
    buffer.clear();
  }

  // Starts a new datagram first when `need` more bytes would not fit the MTU.
  void Reserve(std::size_t need) {
    // An exact fit stays: with an MTU of 1400, a full segment is 24 + 1376 bytes.
    if (buffer.size() + need > mtu) Output();
  }

  // Order and widths must match the offsets that ikcp_input reads. Callers reserve the room first.
  void Encode(const Segment& seg, std::uint32_t len) {
    Put32(buffer, seg.conv);
    Put8(buffer, seg.cmd);
    Put8(buffer, seg.frg);
    Put16(buffer, seg.wnd);
    Put32(buffer, seg.ts);
    Put32(buffer, seg.sn);
    Put32(buffer, seg.una);
    Put32(buffer, len);
  }

  // Smoothed round-trip time and its variation; 64-bit so a forged timestamp cannot
  // overflow the sums.
  void UpdateAck(std::int64_t rtt) {
    // With interval 100, a first sample of 100 gives srtt 100, variation 50 and a time-out of 100
    // + 200 = 300. A second sample of 180 gives variation (150 + 80) / 4 = 57, srtt (700 + 180) /
    // 8 = 110 and a time-out of 110 + 228 = 338.
    rtt = std::min<std::int64_t>(rtt, kRtoMax);
    if (rx_srtt == 0) {
      rx_srtt = static_cast<std::int32_t>(rtt);
      rx_rttval = static_cast<std::int32_t>(rtt / 2);
    } else {
      std::int64_t delta = rtt - rx_srtt;
      if (delta < 0) delta = -delta;
      rx_rttval = static_cast<std::int32_t>((3 * std::int64_t{rx_rttval} + delta) / 4);
      rx_srtt = static_cast<std::int32_t>((7 * std::int64_t{rx_srtt} + rtt) / 8);
      // Zero marks the missing first sample, so a running average must not fall back to it.
      if (rx_srtt < 1) rx_srtt = 1;
    }
    const std::int64_t rto =
        rx_srtt + std::max<std::int64_t>(interval, 4 * std::int64_t{rx_rttval});
    rx_rto = static_cast<std::int32_t>(std::clamp<std::int64_t>(rto, rx_minrto, kRtoMax));
  }

  // Call after removing from snd_buf: the send window and the acknowledgement filters measure from
  // snd_una. With nothing in flight it equals snd_nxt.
  void ShrinkBuf() { snd_una = snd_buf.empty() ? snd_nxt : snd_buf.front().sn; }

  void ParseAck(std::uint32_t sn) {
    // Numbers already settled or not yet sent are ignored.
    if (Diff(sn, snd_una) < 0 || Diff(sn, snd_nxt) >= 0) return;
    for (auto it = snd_buf.begin(); it != snd_buf.end(); ++it) {
      if (it->sn == sn) {
        Recycle(snd_buf, it);
        break;
      }
      // The list is sorted, so the segment is already gone: a repeated acknowledgement.
      if (Diff(sn, it->sn) < 0) break;
    }
  }

  // `una` is cumulative: 7 settles 5 and 6 but not 7 itself.
  void ParseUna(std::uint32_t una) {
    while (!snd_buf.empty() && Diff(una, snd_buf.front().sn) > 0) Recycle(snd_buf, snd_buf.begin());
  }

  // Counts the segments that were passed over: with 5 and 6 still waiting, an acknowledgement of 7
  // raises the count of both.
  void ParseFastAck(std::uint32_t sn) {
    if (Diff(sn, snd_una) < 0 || Diff(sn, snd_nxt) >= 0) return;
    for (auto& seg : snd_buf) {
      if (Diff(sn, seg.sn) < 0) break;
      if (sn != seg.sn) ++seg.fastack;
    }
  }

  void ParseData(const Segment& header, const char* data, std::uint32_t len) {
    const std::uint32_t sn = header.sn;
    // Accepts rcv_nxt up to, but not including, rcv_nxt + rcv_wnd.
    if (Diff(sn, rcv_nxt + rcv_wnd) >= 0 || Diff(sn, rcv_nxt) < 0) return;
    auto it = rcv_buf.end();
    bool repeat = false;
    // Searches from the back, where a segment arriving in order belongs, and leaves `it` at the
    // insertion point.
    while (it != rcv_buf.begin()) {
      auto prev = std::prev(it);
      if (prev->sn == sn) {
        repeat = true;
        break;
      }
      if (Diff(sn, prev->sn) > 0) break;
      it = prev;
    }
    if (!repeat) {
      auto seg = Take(rcv_buf, it);
      // Assigning the header would replace the reused vector with an empty one, so its storage is
      // set aside and put back.
      std::vector<char> storage = std::move(seg->data);
      *seg = header;
      seg->data = std::move(storage);
      seg->data.assign(data, data + len);
    }
    MoveReady();
  }

  // Moves the in-order prefix of rcv_buf into rcv_queue while the window has room.
  void MoveReady() {
    // With rcv_nxt at 3 and segments 4 and 5 held, the arrival of 3 moves all three and leaves
    // rcv_nxt at 6. A full rcv_queue stops this, so the `una` sent to the peer stops as well.
    while (!rcv_buf.empty() && rcv_buf.front().sn == rcv_nxt && rcv_queue.size() < rcv_wnd) {
      rcv_queue.splice(rcv_queue.end(), rcv_buf, rcv_buf.begin());
      ++rcv_nxt;
    }
  }

  // Output that should not wait for the next interval: window answers, messages the
  // window admits and retransmissions that fell due. Pending acknowledgements go out
  // with these or on the interval's flush; flushing them alone on every update would
  // send about one more datagram per message for no faster delivery.
  bool HasUrgentOutput() const {
    if (probe != 0) return true;
    if (!snd_queue.empty()) {
      // The same window test as in Flush. If the two differed, ikcp_check could keep asking for
      // updates that send nothing.
      std::uint32_t window = std::min(snd_wnd, rmt_wnd);
      if (!nocwnd) window = std::min(cwnd, window);
      if (Diff(snd_nxt, snd_una + window) < 0) return true;
    }
    for (const auto& seg : snd_buf) {
      if (Diff(current, seg.resendts) >= 0) return true;
    }
    return false;
  }

  void Flush();
};

extern "C" {

ikcpcb* ikcp_create(std::uint32_t conv, void* user) {
  // The C interface hands out a raw handle; ikcp_release is its one owner-side delete.
  auto* kcp = new IKCPCB();
  kcp->conv = conv;
  kcp->user = user;
  kcp->buffer.reserve(kcp->mtu);
  return kcp;
}

// Whatever is still queued is dropped without a last flush.
void ikcp_release(ikcpcb* kcp) { delete kcp; }

void ikcp_setoutput(ikcpcb* kcp, ikcp_output_fn output) { kcp->output = output; }

int ikcp_recv(ikcpcb* kcp, char* buffer, int len) {
  if (kcp->rcv_queue.empty()) return -1;
  // Negative here means that the first message still lacks fragments, which gives -2; an empty
  // queue has already given -1.
  const int peek = ikcp_peeksize(kcp);
  if (peek < 0) return -2;
  if (len < 0 || peek > len) return -3;
  // Noted before segments leave, since afterwards it no longer shows that the queue was full.
  const bool recover = kcp->rcv_queue.size() >= kcp->rcv_wnd;
  int copied = 0;
  while (!kcp->rcv_queue.empty()) {
    Segment& seg = kcp->rcv_queue.front();
    if (!seg.data.empty()) std::memcpy(buffer + copied, seg.data.data(), seg.data.size());
    copied += static_cast<int>(seg.data.size());
    // Read before Recycle, which blanks or frees the segment behind `seg`.
    const std::uint32_t frg = seg.frg;
    kcp->Recycle(kcp->rcv_queue, kcp->rcv_queue.begin());
    if (frg == 0) break;
  }
  // The freed places let segments held back by a full queue follow. It comes before the test below
  // because they may fill the queue again.
  kcp->MoveReady();
  // The window had been full: tell the peer at once that it may send again.
  if (recover && kcp->rcv_queue.size() < kcp->rcv_wnd) kcp->probe |= kAskTell;
  return copied;
}

int ikcp_peeksize(const ikcpcb* kcp) {
  if (kcp->rcv_queue.empty()) return -1;
  const Segment& first = kcp->rcv_queue.front();
  if (first.frg == 0) return static_cast<int>(first.data.size());
  // frg counts the fragments still to follow: a first frg of 2 needs three segments in the queue.
  if (kcp->rcv_queue.size() < first.frg + 1) return -1;
  long total = 0;
  for (const auto& seg : kcp->rcv_queue) {
    total += static_cast<long>(seg.data.size());
    if (seg.frg == 0) break;
  }
  return static_cast<int>(total);
}

int ikcp_send(ikcpcb* kcp, const char* buffer, int len) {
  if (len < 0) return -1;
  const std::uint32_t ulen = static_cast<std::uint32_t>(len);
  // With an MSS of 1376, 3000 bytes make 3 fragments of 1376, 1376 and 248 bytes with frg 2, 1, 0.
  // A length of 0 still makes one empty segment, so an empty message arrives too.
  const std::uint32_t count = ulen <= kcp->mss ? 1 : (ulen + kcp->mss - 1) / kcp->mss;
  // Tested before anything is queued, so a refused message leaves no fragments behind.
  if (count > IKCP_MAX_FRAGMENTS) return -2;
  std::uint32_t offset = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t size = std::min(kcp->mss, ulen - offset);
    auto seg = kcp->Take(kcp->snd_queue, kcp->snd_queue.end());
    seg->data.assign(buffer + offset, buffer + offset + size);
    seg->frg = count - i - 1;
    offset += size;
  }
  return 0;
}

int ikcp_input(ikcpcb* kcp, const char* data, long size) {
  if (data == nullptr || size < static_cast<long>(IKCP_OVERHEAD)) return -1;
  // Compared at the end, so the congestion window grows at most once per call, however many
  // segments were settled.
  const std::uint32_t prev_una = kcp->snd_una;
  bool ack_seen = false;
  std::uint32_t maxack = 0;

  while (size >= static_cast<long>(IKCP_OVERHEAD)) {
    Segment seg;
    seg.conv = Get32(data);
    seg.cmd = Get8(data + 4);
    seg.frg = Get8(data + 5);
    seg.wnd = Get16(data + 6);
    seg.ts = Get32(data + 8);
    seg.sn = Get32(data + 12);
    seg.una = Get32(data + 16);
    const std::uint32_t len = Get32(data + 20);
    data += IKCP_OVERHEAD;
    size -= IKCP_OVERHEAD;
    // The length is the sender's claim and is held against the bytes left before any data is read.
    if (static_cast<unsigned long>(size) < len) return -2;
    if (seg.cmd < IKCP_CMD_PUSH || seg.cmd > IKCP_CMD_WINS) return -3;

    // Each kind of segment carries the window and `una`, so both are taken before the switch.
    kcp->rmt_wnd = seg.wnd;
    kcp->ParseUna(seg.una);
    kcp->ShrinkBuf();

    switch (seg.cmd) {
      case IKCP_CMD_ACK:
        // An acknowledgement echoes the time stamp of the transmission it answers. One that lies
        // in the future gives no sample.
        if (Diff(kcp->current, seg.ts) >= 0) kcp->UpdateAck(Diff(kcp->current, seg.ts));
        kcp->ParseAck(seg.sn);
        kcp->ShrinkBuf();
        // Only the highest number is kept, so a datagram full of acknowledgements raises a waiting
        // segment's fastack by one at most.
        if (!ack_seen || Diff(seg.sn, maxack) > 0) maxack = seg.sn;
        ack_seen = true;
        break;
      case IKCP_CMD_PUSH:
        if (Diff(seg.sn, kcp->rcv_nxt + kcp->rcv_wnd) < 0) {
          // Data below rcv_nxt is acknowledged again, since the first acknowledgement may have
          // been lost and the peer would go on resending. Data beyond the window is not, so the
          // peer sends it again later.
          kcp->acklist.emplace_back(seg.sn, seg.ts);
          if (Diff(seg.sn, kcp->rcv_nxt) >= 0) kcp->ParseData(seg, data, len);
        }
        break;
      case IKCP_CMD_WASK:
        kcp->probe |= kAskTell;
        break;
      default:  // window tell: rmt_wnd is already taken
        break;
    }
    data += len;
    size -= static_cast<long>(len);
  }

  if (ack_seen) kcp->ParseFastAck(maxack);

  // Slow start and congestion avoidance; inert when congestion control is off.
  if (Diff(kcp->snd_una, prev_una) > 0 && kcp->cwnd < kcp->rmt_wnd) {
    const std::uint32_t mss = kcp->mss;
    if (kcp->cwnd < kcp->ssthresh) {
      ++kcp->cwnd;
      kcp->incr += mss;
    } else {
      if (kcp->incr < mss) kcp->incr = mss;
      // With mss 1376, cwnd 2 and incr 2752 this adds 688 + 86, giving 3526. A third segment needs
      // 4128, so cwnd stays at 2 for now.
      kcp->incr += (mss * mss) / kcp->incr + (mss / 16);
      if ((kcp->cwnd + 1) * mss <= kcp->incr) kcp->cwnd = (kcp->incr + mss - 1) / (mss > 0 ? mss : 1);
    }
    if (kcp->cwnd > kcp->rmt_wnd) {
      kcp->cwnd = kcp->rmt_wnd;
      kcp->incr = kcp->rmt_wnd * mss;
    }
  }
  return 0;
}

}  // extern "C"

// Acknowledgements go first, then window asks and answers, then data, all sharing datagrams as far
// as they fit; the last one leaves in the final Output.
void IKCPCB::Flush() {
  // Before the first update `current` holds no time from the caller to stamp segments with.
  if (!updated) return;
  Segment seg;
  seg.conv = conv;
  seg.cmd = IKCP_CMD_ACK;
  // Window and `una` are read once and hold for the whole flush.
  seg.wnd = WndUnused();
  seg.una = rcv_nxt;

  for (const auto& [sn, ts] : acklist) {
    Reserve(IKCP_OVERHEAD);
    seg.sn = sn;
    // The peer's own time stamp goes back to it, so that it can measure the round trip.
    seg.ts = ts;
    Encode(seg, 0);
  }
  acklist.clear();

  // Probe the remote window while it reports zero, backing off.
  if (rmt_wnd == 0) {
    // The first flush that sees a zero window only starts the timer. The waits then grow by half,
    // 7000, 10500, 15750, up to the limit.
    if (probe_wait == 0) {
      probe_wait = kProbeInit;
      ts_probe = current + probe_wait;
    } else if (Diff(current, ts_probe) >= 0) {
      if (probe_wait < kProbeInit) probe_wait = kProbeInit;
      probe_wait += probe_wait / 2;
      if (probe_wait > kProbeLimit) probe_wait = kProbeLimit;
      ts_probe = current + probe_wait;
      probe |= kAskSend;
    }
  } else {
    ts_probe = 0;
    probe_wait = 0;
  }
  seg.sn = 0;
  seg.ts = 0;
  if (probe & kAskSend) {
    seg.cmd = IKCP_CMD_WASK;
    Reserve(IKCP_OVERHEAD);
    Encode(seg, 0);
  }
  if (probe & kAskTell) {
    seg.cmd = IKCP_CMD_WINS;
    Reserve(IKCP_OVERHEAD);
    Encode(seg, 0);
  }
  probe = 0;

  std::uint32_t window = std::min(snd_wnd, rmt_wnd);
  if (!nocwnd) window = std::min(cwnd, window);

  // With snd_una 10 and a window of 4, the numbers 10 to 13 may be in flight.
  while (Diff(snd_nxt, snd_una + window) < 0 && !snd_queue.empty()) {
    snd_buf.splice(snd_buf.end(), snd_queue, snd_queue.begin());
    Segment& next = snd_buf.back();
    next.conv = conv;
    next.cmd = IKCP_CMD_PUSH;
    next.wnd = seg.wnd;
    next.ts = current;
    next.sn = snd_nxt++;
    next.una = rcv_nxt;
    next.resendts = current;
    next.rto = static_cast<std::uint32_t>(rx_rto);
    next.fastack = 0;
    // Zero marks a segment never sent, which the loop below transmits in this same flush.
    next.xmit = 0;
  }

  // When fast resend is off, the threshold is one that the count will not reach.
  const std::uint32_t resent = fastresend > 0 ? fastresend : 0xffffffffu;
  // Normal mode gives a first transmission an eighth more time: with a time-out of 200 it falls
  // due after 225.
  const std::uint32_t rtomin = nodelay == 0 ? static_cast<std::uint32_t>(rx_rto) >> 3 : 0;
  bool change = false;
  bool lost = false;

  for (auto& s : snd_buf) {
    bool needsend = false;
    if (s.xmit == 0) {
      needsend = true;
      ++s.xmit;
      s.rto = static_cast<std::uint32_t>(rx_rto);
      s.resendts = current + s.rto + rtomin;
    } else if (Diff(current, s.resendts) >= 0) {
      needsend = true;
      ++s.xmit;
      // Normal mode doubles the time-out; nodelay mode grows it by half the current
      // estimate per resend, so a burst of losses is recovered sooner.
      if (nodelay == 0) {
        s.rto += std::max(s.rto, static_cast<std::uint32_t>(rx_rto));
      } else {
        s.rto += static_cast<std::uint32_t>(rx_rto) / 2;
      }
      s.resendts = current + s.rto;
      lost = true;
    } else if (s.fastack >= resent) {
      // After more than fastlimit transmissions a segment is left to its time-out.
      if (fastlimit <= 0 || static_cast<std::int32_t>(s.xmit) <= fastlimit) {
        needsend = true;
        ++s.xmit;
        s.fastack = 0;
        s.resendts = current + s.rto;
        change = true;
      }
    }
    if (needsend) {
      // Stamped anew on each transmission, so the echoed time measures this one and the peer gets
      // the current window and `una`.
      s.ts = current;
      s.wnd = seg.wnd;
      s.una = rcv_nxt;
      // Header and data are reserved together, so a segment is not split over two datagrams.
      Reserve(IKCP_OVERHEAD + s.data.size());
      Encode(s, static_cast<std::uint32_t>(s.data.size()));
      buffer.insert(buffer.end(), s.data.begin(), s.data.end());
      if (s.xmit >= dead_link) state = -1;
    }
  }
  Output();

  if (change) {
    // With 20 segments in flight and fastresend 2, the threshold becomes 10 and the window 12.
    const std::uint32_t inflight = snd_nxt - snd_una;
    ssthresh = std::max(inflight / 2, kThreshMin);
    cwnd = ssthresh + resent;
    incr = cwnd * mss;
  }
  // Comes after the fast-resend case, so when both happened the harder cut to one segment stands.
  if (lost) {
    ssthresh = std::max(cwnd / 2, kThreshMin);
    cwnd = 1;
    incr = mss;
  }
  // cwnd starts at 0, so with congestion control on the first flush sends no data and only opens
  // the window to 1 here.
  if (cwnd < 1) {
    cwnd = 1;
    incr = mss;
  }
}

extern "C" {

// Works with the time of the last ikcp_update.
void ikcp_flush(ikcpcb* kcp) { kcp->Flush(); }

void ikcp_update(ikcpcb* kcp, std::uint32_t current) {
  kcp->current = current;
  if (!kcp->updated) {
    kcp->updated = true;
    kcp->ts_flush = current;
  }
  std::int32_t slap = Diff(current, kcp->ts_flush);
  // A clock that jumped far resynchronises instead of flushing in a burst.
  if (slap >= 10000 || slap < -10000) {
    kcp->ts_flush = current;
    slap = 0;
  }
  if (slap >= 0) {
    // A fixed step keeps the rhythm when a call is a little late: due at 1000 with interval 100, a
    // call at 1030 leaves 1100 as the next. A call at 1250 has missed a whole interval and
    // restarts from there, at 1350.
    kcp->ts_flush += kcp->interval;
    if (Diff(current, kcp->ts_flush) >= 0) kcp->ts_flush = current + kcp->interval;
    kcp->Flush();
  } else if (kcp->HasUrgentOutput()) {
    // What is ready goes out on this update instead of waiting out the interval;
    // the interval still paces window probing and batches the quiet case.
    kcp->Flush();
  }
}

// Returns a time on the caller's clock, not a delay. It is the nearest of the next flush and the
// earliest resend, at most one interval ahead.
std::uint32_t ikcp_check(const ikcpcb* kcp, std::uint32_t current) {
  if (!kcp->updated || kcp->HasUrgentOutput()) return current;
  std::uint32_t ts_flush = kcp->ts_flush;
  if (Diff(current, ts_flush) >= 10000 || Diff(current, ts_flush) < -10000) ts_flush = current;
  if (Diff(current, ts_flush) >= 0) return current;
  std::int32_t tm_flush = Diff(ts_flush, current);
  std::int32_t tm_packet = 0x7fffffff;
  for (const auto& seg : kcp->snd_buf) {
    const std::int32_t diff = Diff(seg.resendts, current);
    if (diff <= 0) return current;
    tm_packet = std::min(tm_packet, diff);
  }
  std::int32_t minimal = std::min(tm_packet, tm_flush);
  minimal = std::min<std::int32_t>(minimal, static_cast<std::int32_t>(kcp->interval));
  return current + static_cast<std::uint32_t>(minimal);
}

int ikcp_setmtu(ikcpcb* kcp, int mtu) {
  if (mtu < static_cast<int>(kMtuMin) || mtu < static_cast<int>(IKCP_OVERHEAD)) return -1;
  kcp->mtu = static_cast<std::uint32_t>(mtu);
  kcp->mss = kcp->mtu - IKCP_OVERHEAD;
  kcp->buffer.reserve(kcp->mtu);
  return 0;
}

int ikcp_wndsize(ikcpcb* kcp, int sndwnd, int rcvwnd) {
  if (sndwnd > 0) kcp->snd_wnd = static_cast<std::uint32_t>(sndwnd);
  // Below the protocol's default a peer's largest message could not be reassembled.
  if (rcvwnd > 0) kcp->rcv_wnd = std::max(static_cast<std::uint32_t>(rcvwnd), kWndRcv);
  return 0;
}

int ikcp_nodelay(ikcpcb* kcp, int nodelay, int interval, int resend, int nc) {
  if (nodelay >= 0) {
    kcp->nodelay = static_cast<std::uint32_t>(nodelay);
    // Any non-zero mode lowers the floor of the time-out.
    kcp->rx_minrto = static_cast<std::int32_t>(nodelay ? kRtoNoDelayMin : kRtoMin);
  }
  // Kept within 10 to 5000 ms.
  if (interval >= 0) kcp->interval = std::clamp<std::uint32_t>(static_cast<std::uint32_t>(interval), 10, 5000);
  if (resend >= 0) kcp->fastresend = static_cast<std::uint32_t>(resend);
  if (nc >= 0) kcp->nocwnd = nc != 0;
  return 0;
}

void ikcp_setminrto(ikcpcb* kcp, int minrto) {
  if (minrto >= 0) kcp->rx_minrto = minrto;
}

int ikcp_waitsnd(const ikcpcb* kcp) {
  return static_cast<int>(kcp->snd_buf.size() + kcp->snd_queue.size());
}

// The id is the first header field, so a datagram can be routed before its instance is known.
std::uint32_t ikcp_getconv(const void* ptr) { return Get32(static_cast<const char*>(ptr)); }

std::uint32_t ikcp_getconv_of(const ikcpcb* kcp) { return kcp->conv; }

}  // extern "C"
