#pragma once
// One UDP socket carrying any number of KCP channels: the handshake datagrams, the
// routing of received datagrams to their channel and the per-tick channel work.
// Ticked by one thread; its owner keeps other threads out during a tick.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/MonotonicClock.h"
#include "net/AService.h"
#include "net/IPEndPoint.h"
#include "net/KChannel.h"
#include "net/MultiMap.h"
#include "net/NetConstants.h"
#include "net/UdpSocket.h"

namespace Corvane {

class KService final : public AService {
 public:
  // Client mode: bound to any local address, port 0.
  explicit KService(const MonotonicClock& clock = MonotonicClock::Steady());
  // Server mode: bound to `local`; `accept` hears of every channel made for a SYN.
  KService(const IPEndPoint& local, AcceptHandler accept, const MonotonicClock& clock = MonotonicClock::Steady());
  ~KService() override;
  KService(const KService&) = delete;
  KService& operator=(const KService&) = delete;

  // The service made last, until it is disposed.
  static KService* Instance() { return s_Instance.load(); }

  std::uint32_t TimeNow() const { return m_TimeNow; }
  // Null for an unknown id or one waiting to be removed.
  AChannel* GetChannel(std::int64_t id) const { return GetKChannel(id); }
  KChannel* GetKChannel(std::int64_t id) const;
  std::shared_ptr<KChannel> ConnectChannel(const IPEndPoint& remote);
  std::shared_ptr<KChannel> ConnectChannel(const std::string& address);
  void Remove(std::int64_t id);
  void Update();
  void Dispose() override;

  // One received datagram, as the receive loop hands it on.
  void HandleDatagram(const char* data, std::size_t length, const IPEndPoint& from);
  // Where a channel's KCP output arrives.
  void Output(const char* bytes, int count, std::uint32_t localConn);

  void TimerOut();
  void AddToUpdateNextTime(std::int64_t, std::int64_t) {}

  bool IsBound() const { return m_Bound; }
  IPEndPoint LocalEndPoint() const { return socket.LocalEndPoint(); }
  std::size_t ChannelCount() const { return localConnChannels.size(); }
  // Server mode: at most this many channels wait for their first MSG; a SYN past
  // it is dropped and counted, the count logged at most once a second.
  std::size_t MaxHalfOpen() const { return m_MaxHalfOpen; }
  void MaxHalfOpen(std::size_t count) { m_MaxHalfOpen = count; }
  std::size_t HalfOpenCount() const { return waitConnectChannels.size(); }
  std::uint64_t DroppedSyns() const { return m_DroppedSyns; }
  // Replaces the random source of connect-side ids (tests make clashes with it).
  void SetConnIdSource(std::function<std::uint32_t()> source) { m_ConnIdSource = std::move(source); }

 private:
  void Recv();
  std::uint32_t NextConnId();
  bool IsRemoving(std::int64_t id) const;
  void AcceptSyn(std::uint32_t remoteConn, const IPEndPoint& from);
  void ReportDroppedSyns();

  static std::atomic<KService*> s_Instance;

  const MonotonicClock& m_Clock;
  bool m_IsServer = false;
  bool m_Bound = false;
  std::uint32_t m_IdGenerater = 1000;
  // The clock's 32-bit reading when made: the service time is the difference, so it
  // wraps as KCP expects.
  std::uint32_t StartTime = 0;
  std::uint32_t m_TimeNow = 0;
  UdpSocket socket;
  std::map<std::int64_t, std::shared_ptr<KChannel>> localConnChannels;
  std::vector<char> cache;
  std::deque<std::int64_t> removedChannels;
  std::map<std::uint32_t, std::shared_ptr<KChannel>> waitConnectChannels;
  std::function<std::uint32_t()> m_ConnIdSource;
  std::size_t m_MaxHalfOpen = NetConstants::Kcp_MaxHalfOpen;
  std::uint64_t m_DroppedSyns = 0;
  std::uint64_t m_UnreportedSyns = 0;
  std::optional<std::uint32_t> m_LastDropReport;
  // The schedule of channel updates by time, which nothing drives: every channel is
  // updated on every tick.
  std::set<std::int64_t> updateChannels;
  MultiMap<std::int64_t, std::int64_t> timeId;
  std::vector<std::int64_t> timeOutTime;
  std::int64_t minTime = 0;
};

}  // namespace Corvane
