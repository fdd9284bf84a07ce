#pragma once
// Two KCP instances joined in memory on a fake millisecond clock: each datagram is
// lost with a seeded probability or arrives after a one-way delay drawn from a range.
// A direction never reorders (a datagram waits for the one before it), like a queue
// on a real path, so only loss makes segments arrive out of order.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "platform/kcp/ikcp.h"

namespace Corvane::Bench {

struct LinkSettings {
  double loss = 0;
  std::uint32_t minDelayMs = 0, maxDelayMs = 0;  // one way
  std::uint32_t seed = 1;
};

class DelayedLossyLink {
 public:
  struct End {
    std::unique_ptr<ikcpcb, void (*)(ikcpcb*)> kcp{nullptr, ikcp_release};
    DelayedLossyLink* link = nullptr;
    End* peer = nullptr;
    struct InFlight {
      std::uint32_t due;
      std::vector<char> bytes;
    };
    std::deque<InFlight> inbox;  // on the way to this end, in arrival order
    std::uint32_t lastDue = 0;
    long long outputs = 0;  // datagrams this end sent, lost ones included
  };

  // Both ends get `configure` applied to their fresh instance.
  template <class Configure>
  DelayedLossyLink(const LinkSettings& settings, Configure configure) : m_Settings(settings), m_Rng(settings.seed) {
    for (End* end : {&a, &b}) {
      end->kcp.reset(ikcp_create(0x5eed, end));
      end->link = this;
      ikcp_setoutput(end->kcp.get(), &DelayedLossyLink::Output);
      configure(end->kcp.get());
    }
    a.peer = &b;
    b.peer = &a;
  }

  std::uint32_t Now() const { return m_Now; }
  void Advance() { ++m_Now; }

  // Inputs every datagram due at this end by now.
  void Deliver(End& end) {
    while (!end.inbox.empty() && Diff(m_Now, end.inbox.front().due) >= 0) {
      const auto datagram = std::move(end.inbox.front().bytes);
      end.inbox.pop_front();
      ikcp_input(end.kcp.get(), datagram.data(), static_cast<long>(datagram.size()));
    }
  }

  End a, b;

 private:
  static std::int32_t Diff(std::uint32_t later, std::uint32_t earlier) {
    return static_cast<std::int32_t>(later - earlier);
  }

  static int Output(const char* buf, int len, ikcpcb*, void* user) {
    auto* from = static_cast<End*>(user);
    DelayedLossyLink& link = *from->link;
    ++from->outputs;
    if (std::uniform_real_distribution<double>(0, 1)(link.m_Rng) < link.m_Settings.loss) return len;
    End& to = *from->peer;
    const std::uint32_t delay = std::uniform_int_distribution<std::uint32_t>(link.m_Settings.minDelayMs,
                                                                            link.m_Settings.maxDelayMs)(link.m_Rng);
    std::uint32_t due = link.m_Now + delay;
    if (!to.inbox.empty() && Diff(to.lastDue, due) > 0) due = to.lastDue;
    to.lastDue = due;
    to.inbox.push_back({due, std::vector<char>(buf, buf + len)});
    return len;
  }

  LinkSettings m_Settings;
  std::mt19937 m_Rng;
  std::uint32_t m_Now = 1000;
};

}  // namespace Corvane::Bench
