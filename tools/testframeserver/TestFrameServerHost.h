#pragma once
// Runs a TestFrameServer and the fault proxy in front of it on their own thread
// "FrameServer". Clients connect to EndPoint, the proxy's address.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "tools/testframeserver/FaultProxy.h"
#include "tools/testframeserver/TestFrameServer.h"

namespace Corvane {

class TestFrameServerHost {
 public:
  explicit TestFrameServerHost(const TestFrameServerSettings& settings);
  ~TestFrameServerHost();
  TestFrameServerHost(const TestFrameServerHost&) = delete;
  TestFrameServerHost& operator=(const TestFrameServerHost&) = delete;

  IPEndPoint EndPoint() const { return m_EndPoint; }
  void Faults(const FaultSettings& faults);
  void Stop();
  bool IsStopped() const { return m_Stopped.load(); }

  // The fault proxy's datagram counts so far, both ways.
  std::uint64_t Relayed() const;
  std::uint64_t Dropped() const;

  // Reads the server's state between two of its ticks.
  template <class F>
  auto Inspect(F&& f) const {
    std::lock_guard lock(m_Lock);
    return f(static_cast<const TestFrameServer&>(*m_Server));
  }

 private:
  void Run();

  mutable std::mutex m_Lock;
  std::unique_ptr<TestFrameServer> m_Server;
  std::unique_ptr<FaultProxy> m_Proxy;
  IPEndPoint m_EndPoint;
  std::atomic<bool> m_Stopped{false};
  std::thread m_Thread;
};

}  // namespace Corvane
