/*
 * A clock that moves only through Advance and Set; its count is atomic, so another thread may read
 * it meanwhile.
 */
#pragma once
#include <atomic>

#include "net/KcpClock.h"

namespace Corvane::Testing {

class FakeKcpClock final : public KcpClock {
 public:
  explicit FakeKcpClock(std::uint64_t start = 0) : m_Now(start) {}
  std::uint64_t NowMs() const override { return m_Now.load(); }
  void Advance(std::uint64_t ms) { m_Now += ms; }
  void Set(std::uint64_t ms) { m_Now = ms; }

 private:
  std::atomic<std::uint64_t> m_Now;
};

}  // namespace Corvane::Testing
