/*
 * Multiplexes KCP channels over one UDP socket, finding each by its local id. Update is the
 * heartbeat: it fixes the tick's time, hands waiting datagrams to their channels, updates every
 * channel and last disposes those queued for removal. In server mode a SYN creates a channel that
 * is held in a second table as half-open until its first valid MSG. Removal has two steps, so a
 * channel can time out while the channel table is being walked; between them it can no longer be
 * looked up.
 */
#include "net/KService.h"

#include <algorithm>
#include <random>
#include <string>

#include "framework/DebugHandler.h"
#include "net/KcpDatagram.h"
#include "net/NetworkHelper.h"

namespace Corvane {

std::atomic<KService*> KService::s_Instance{nullptr};

KService::KService(const MonotonicClock& clock)
    : m_Clock(clock), StartTime(clock.NowMs32()), cache(NetConstants::SocketBufferSize) {
  m_Bound = socket.Bind(IPEndPoint("0.0.0.0", 0));
  // The newest service replaces an earlier one as the shared instance, whichever mode it runs in.
  s_Instance.store(this);
}

KService::KService(const IPEndPoint& local, AcceptHandler accept, const MonotonicClock& clock)
    : m_Clock(clock), m_IsServer(true), StartTime(clock.NowMs32()), cache(NetConstants::SocketBufferSize) {
  m_Bound = socket.Bind(local);
  if (accept) AddAcceptCallback(std::move(accept));
  s_Instance.store(this);
}

KService::~KService() { Dispose(); }

std::uint32_t KService::NextConnId() {
  if (m_ConnIdSource) return m_ConnIdSource();
  // Ids are guessable otherwise, and a guessed id is half of a forged datagram.
  static thread_local std::random_device device;
  // Both bounds are included, so the id also fits a positive signed 32-bit integer.
  return std::uniform_int_distribution<std::uint32_t>(1000, 2147483646)(device);
}

bool KService::IsRemoving(std::int64_t id) const {
  return std::find(removedChannels.begin(), removedChannels.end(), id) != removedChannels.end();
}

KChannel* KService::GetKChannel(std::int64_t id) const {
  // A queued channel is still in the table until the tick ends. Hiding it here drops its incoming
  // datagrams and its KCP output alike.
  if (IsRemoving(id)) return nullptr;
  auto it = localConnChannels.find(id);
  return it == localConnChannels.end() ? nullptr : it->second.get();
}

std::shared_ptr<KChannel> KService::ConnectChannel(const IPEndPoint& remote) {
  const std::uint32_t conn = NextConnId();
  const auto id = static_cast<std::int64_t>(conn);
  // An id clash replaces the old channel, which sends its FIN on the way out.
  if (auto it = localConnChannels.find(id); it != localConnChannels.end()) {
    std::shared_ptr<KChannel> old = std::move(it->second);
    localConnChannels.erase(it);
    // Without this a removal queued for the old channel would take away the new one under the same
    // id at the end of the tick.
    removedChannels.erase(std::remove(removedChannels.begin(), removedChannels.end(), id), removedChannels.end());
    old->Dispose();
  }
  auto channel = std::make_shared<KChannel>(conn, socket, remote, *this);
  localConnChannels[id] = channel;
  return channel;
}

std::shared_ptr<KChannel> KService::ConnectChannel(const std::string& address) {
  return ConnectChannel(NetworkHelper::ToIPEndPoint(address));
}

void KService::Remove(std::int64_t id) {
  auto it = localConnChannels.find(id);
  if (it == localConnChannels.end()) return;
  // Queued once, however often Remove is called before the tick ends.
  if (!IsRemoving(id)) removedChannels.push_back(id);
  auto wait = waitConnectChannels.find(it->second->RemoteConn());
  // The channel is compared too, because the same remote id may have opened a newer half-open
  // channel after this one got its first MSG; that entry must stay.
  if (wait != waitConnectChannels.end() && wait->second == it->second) waitConnectChannels.erase(wait);
}

void KService::Update() {
  if (m_IsDisposed) return;
  // Read once per tick, so every channel compares against the same time. Channels made between
  // ticks start with the last tick's time.
  m_TimeNow = m_Clock.NowMs32() - StartTime;
  // Runs before the channel updates, so a message that is already waiting can still save its
  // channel from the idle time-out.
  Recv();
  ReportDroppedSyns();
  for (auto& [id, channel] : localConnChannels) channel->Update();
  while (!removedChannels.empty()) {
    const std::int64_t id = removedChannels.front();
    removedChannels.pop_front();
    auto it = localConnChannels.find(id);
    if (it == localConnChannels.end()) continue;
    // Holds the channel alive after its table entry is erased, until Dispose has sent the FIN.
    std::shared_ptr<KChannel> channel = std::move(it->second);
    localConnChannels.erase(it);
    channel->Dispose();
  }
}

void KService::Recv() {
  // Bounded per tick so a flood cannot hold the worker; the rest waits for the next.
  for (int i = 0; i < NetConstants::Kcp_MaxRecvPerTick; ++i) {
    IPEndPoint from;
    const long n = socket.ReceiveFrom(cache.data(), cache.size(), from);
    if (n < 0) break;       // nothing more waiting, or an error: try again next tick
    if (n == 0) continue;   // an empty datagram counts against the cap and is skipped
    HandleDatagram(cache.data(), static_cast<std::size_t>(n), from);
  }
}

void KService::HandleDatagram(const char* data, std::size_t length, const IPEndPoint& from) {
  const auto datagram = KcpDatagram::Parse(data, length);
  // Anything Parse does not accept is dropped without an answer.
  if (!datagram) return;
  switch (datagram->type) {
    case KcpProtocalType::SYN:
      // A repeated SYN makes no second channel while the first is half-open; that channel repeats
      // its ACK at its own pace.
      if (m_IsServer && waitConnectChannels.count(datagram->senderId) == 0) AcceptSyn(datagram->senderId, from);
      return;
    case KcpProtocalType::ACK: {
      KChannel* channel = GetKChannel(datagram->receiverId);
      // The ACK must come from the address the SYN went to, or any host could complete the
      // handshake with an id of its choice.
      if (channel != nullptr && channel->RemoteEndPoint == from) channel->HandleConnnect(datagram->senderId);
      return;
    }
    case KcpProtocalType::FIN:
      // Recognised; what to do on a FIN from the other side is left open.
      return;
    case KcpProtocalType::MSG: {
      KChannel* channel = GetKChannel(datagram->receiverId);
      // All three must match: a known local id, the sender's id and its address.
      if (channel == nullptr || channel->RemoteConn() != datagram->senderId || !(channel->RemoteEndPoint == from)) {
        return;
      }
      auto wait = waitConnectChannels.find(datagram->senderId);
      // The first valid MSG ends the half-open state and frees a place under the cap.
      if (wait != waitConnectChannels.end() && wait->second.get() == channel) waitConnectChannels.erase(wait);
      channel->HandleRecv(data, KcpDatagram::MsgHeadLength, datagram->payloadLength);
      return;
    }
  }
}

// Each half-open channel is kept for the handshake window and answers the SYN's
// sender, who may be spoofed: the cap bounds both the memory and the answers.
void KService::AcceptSyn(std::uint32_t remoteConn, const IPEndPoint& from) {
  if (waitConnectChannels.size() >= m_MaxHalfOpen) {
    ++m_DroppedSyns;
    ++m_UnreportedSyns;
    return;
  }
  // Incremented before use, so the first accepted channel gets 1001.
  const std::uint32_t conn = ++m_IdGenerater;
  auto channel = std::make_shared<KChannel>(conn, remoteConn, socket, from, *this);
  localConnChannels[conn] = channel;
  waitConnectChannels[remoteConn] = channel;
  // Called once both tables hold the channel, so the handler can already look it up by id; the
  // first ACK has gone out from the constructor.
  OnAccept(channel);
}

void KService::ReportDroppedSyns() {
  if (m_UnreportedSyns == 0) return;
  // The first drop is reported at once. Later ones add up until the interval has passed and then
  // share one line.
  if (m_LastDropReport && m_TimeNow - *m_LastDropReport < NetConstants::Kcp_DropReportMs) return;
  DebugHandler::LogWarning("KService dropped " + std::to_string(m_UnreportedSyns) + " SYNs (" +
                           std::to_string(m_DroppedSyns) + " in all): the " + std::to_string(m_MaxHalfOpen) +
                           " half-open channels are taken");
  m_UnreportedSyns = 0;
  m_LastDropReport = m_TimeNow;
}

void KService::Output(const char* bytes, int count, std::uint32_t localConn) {
  // A KCP may still produce output for a channel that is queued or gone; it is discarded here.
  if (KChannel* channel = GetKChannel(localConn)) channel->Output(bytes, count);
}

void KService::Dispose() {
  if (m_IsDisposed) return;
  m_IsDisposed = true;
  // Before the socket closes, so each channel can still send its FIN. A channel that someone else
  // still holds has let go of the socket afterwards.
  for (auto& [id, channel] : localConnChannels) channel->Dispose();
  localConnChannels.clear();
  waitConnectChannels.clear();
  removedChannels.clear();
  socket.Close();
  KService* self = this;
  // Clears the shared instance only if it is still this service, so a newer one stays. The
  // exchange overwrites its first argument on failure, hence the local copy.
  s_Instance.compare_exchange_strong(self, nullptr);
}

void KService::TimerOut() {
  if (timeId.Count() == 0 || static_cast<std::int64_t>(m_TimeNow) < minTime) return;
  timeOutTime.clear();
  // Relies on ascending times. With 100, 200 and 300 scheduled and the time at 200, the first two
  // are collected and minTime becomes 300.
  for (auto& [time, ids] : timeId.GetDictionary()) {
    if (time > static_cast<std::int64_t>(m_TimeNow)) {
      minTime = time;
      break;
    }
    timeOutTime.push_back(time);
  }
  // A second pass, because removing entries inside the loop above would disturb its iteration.
  for (std::int64_t time : timeOutTime) {
    for (std::int64_t id : timeId.GetAll(time)) updateChannels.insert(id);
    timeId.Remove(time);
  }
}

}  // namespace Corvane
