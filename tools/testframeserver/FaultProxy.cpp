/*
 * Relays UDP datagrams in both directions and applies the configured faults on the way. Poll reads
 * what has arrived, Admit drops each datagram or queues it under a due time, and Deliver sends
 * whatever is due. Queued entries point into the client table, so a client is kept while its
 * pending count is above zero. The caller's clock must not run backwards.
 */
#include "tools/testframeserver/FaultProxy.h"

namespace Corvane {

namespace {
constexpr std::uint32_t kReorderHoldMs = 5;
constexpr int kMaxReadsPerPoll = 1024;
}  // namespace

FaultProxy::FaultProxy(const IPEndPoint& upstream, const FaultSettings& settings, int port)
    : m_Upstream(upstream), m_Settings(settings), m_Rng(settings.seed), m_Buffer(65536) {
  m_Bound = m_Socket.Bind(IPEndPoint("127.0.0.1", port));
}

IPEndPoint FaultProxy::LocalEndPoint() const { return m_Socket.LocalEndPoint(); }

void FaultProxy::Settings(const FaultSettings& settings) {
  // Reseeds only when the seed changes, so altering the loss in mid-run continues the same random
  // sequence.
  if (settings.seed != m_Settings.seed) m_Rng.seed(settings.seed);
  m_Settings = settings;
}

void FaultProxy::Admit(Client& client, bool toUpstream, long length, std::uint64_t nowMs) {
  std::uniform_real_distribution<double> chance(0, 1);
  if (m_Settings.silent || chance(m_Rng) < m_Settings.loss) {
    ++m_Dropped;
    return;
  }
  std::uint64_t due = nowMs + m_Settings.delayMs;
  // At time 1000 with a delay of 20, a held datagram is due at 1025, and one admitted at 1003 with
  // due time 1023 overtakes it.
  if (chance(m_Rng) < m_Settings.reorder) due += kReorderHoldMs;
  m_Pending.emplace(due, Pending{&client, toUpstream, std::vector<char>(m_Buffer.begin(), m_Buffer.begin() + length)});
  ++client.pending;
}

// The sender's entry, made on its first datagram; null when the table is full.
FaultProxy::Client* FaultProxy::Sender(const IPEndPoint& from, std::uint64_t nowMs) {
  auto it = m_Clients.find(from.ToString());
  if (it == m_Clients.end()) {
    if (m_Clients.size() >= kMaxClients) return nullptr;
    auto socket = std::make_unique<UdpSocket>();
    if (!socket->Bind(IPEndPoint("127.0.0.1", 0))) return nullptr;
    it = m_Clients.emplace(from.ToString(), Client{from, std::move(socket)}).first;
  }
  // Only the client's own datagrams refresh this; replies from upstream do not keep an entry
  // alive.
  it->second.lastSentMs = nowMs;
  return &it->second;
}

void FaultProxy::ForgetIdle(std::uint64_t nowMs) {
  std::erase_if(m_Clients, [&](const auto& entry) {
    const Client& c = entry.second;
    return c.pending == 0 && nowMs - c.lastSentMs >= m_Settings.senderIdleMs;
  });
}

void FaultProxy::Deliver(std::uint64_t nowMs) {
  while (!m_Pending.empty() && m_Pending.begin()->first <= nowMs) {
    const Pending& p = m_Pending.begin()->second;
    if (p.toUpstream) {
      p.client->upstream->SendTo(p.bytes.data(), p.bytes.size(), m_Upstream);
    } else {
      m_Socket.SendTo(p.bytes.data(), p.bytes.size(), p.client->address);
    }
    --p.client->pending;
    ++m_Relayed;
    m_Pending.erase(m_Pending.begin());
  }
}

void FaultProxy::Poll(std::uint64_t nowMs) {
  ForgetIdle(nowMs);
  for (int i = 0; i < kMaxReadsPerPoll; ++i) {
    IPEndPoint from;
    const long n = m_Socket.ReceiveFrom(m_Buffer.data(), m_Buffer.size(), from);
    if (n < 0) break;
    if (Client* client = Sender(from, nowMs)) Admit(*client, true, n, nowMs);
  }
  for (auto& [key, client] : m_Clients) {
    for (int i = 0; i < kMaxReadsPerPoll; ++i) {
      IPEndPoint from;
      const long n = client.upstream->ReceiveFrom(m_Buffer.data(), m_Buffer.size(), from);
      if (n < 0) break;
      // Datagrams from any other address are ignored, so only the upstream server's replies reach
      // the client.
      if (!(from == m_Upstream)) continue;
      Admit(client, false, n, nowMs);
    }
  }
  // Delivering last lets a datagram without delay leave in the same Poll that read it.
  Deliver(nowMs);
}

}  // namespace Corvane
