#include "tools/testframeserver/FaultProxy.h"

namespace Corvane {

namespace {
constexpr std::uint32_t kReorderHoldMs = 5;
constexpr int kMaxReadsPerPoll = 1024;
}  // namespace

FaultProxy::FaultProxy(const IPEndPoint& upstream, const FaultSettings& settings)
    : m_Upstream(upstream), m_Settings(settings), m_Rng(settings.seed), m_Buffer(65536) {
  m_Socket.Bind(IPEndPoint("127.0.0.1", 0));
}

IPEndPoint FaultProxy::LocalEndPoint() const { return m_Socket.LocalEndPoint(); }

void FaultProxy::Settings(const FaultSettings& settings) {
  if (settings.seed != m_Settings.seed) m_Rng.seed(settings.seed);
  m_Settings = settings;
}

void FaultProxy::Poll(std::uint64_t nowMs) {
  std::uniform_real_distribution<double> chance(0, 1);
  for (int i = 0; i < kMaxReadsPerPoll; ++i) {
    IPEndPoint from;
    const long n = m_Socket.ReceiveFrom(m_Buffer.data(), m_Buffer.size(), from);
    if (n < 0) break;
    const bool toUpstream = !(from == m_Upstream);
    if (toUpstream) {
      if (!m_Client) m_Client = from;
      if (!(from == *m_Client)) continue;  // one client per proxy
    }
    if (m_Settings.silent || chance(m_Rng) < m_Settings.loss) {
      ++m_Dropped;
      continue;
    }
    std::uint64_t due = nowMs + m_Settings.delayMs;
    if (chance(m_Rng) < m_Settings.reorder) due += kReorderHoldMs;
    m_Pending.emplace(due, Pending{toUpstream, std::vector<char>(m_Buffer.begin(), m_Buffer.begin() + n)});
  }
  while (!m_Pending.empty() && m_Pending.begin()->first <= nowMs) {
    const Pending& p = m_Pending.begin()->second;
    if (p.toUpstream) {
      m_Socket.SendTo(p.bytes.data(), p.bytes.size(), m_Upstream);
    } else if (m_Client) {
      m_Socket.SendTo(p.bytes.data(), p.bytes.size(), *m_Client);
    }
    ++m_Relayed;
    m_Pending.erase(m_Pending.begin());
  }
}

}  // namespace Corvane
