/*
 * Puts the server and its proxy on one worker thread, which polls and updates them in turn. m_Lock
 * covers each pass, so the calls that touch either object from other threads fall between passes.
 * The thread ends on Stop, when the server stops by itself, or on an exception.
 */
#include "tools/testframeserver/TestFrameServerHost.h"

#include <pthread.h>

#include <chrono>
#include <exception>
#include <stdexcept>

#include "framework/DebugHandler.h"

namespace Corvane {

TestFrameServerHost::TestFrameServerHost(const TestFrameServerSettings& settings) {
  TestFrameServerSettings inner = settings;
  // The requested port goes to the proxy, which clients connect to; the server behind it takes any
  // free one.
  inner.port = 0;
  m_Server = std::make_unique<TestFrameServer>(inner);
  m_Proxy = std::make_unique<FaultProxy>(m_Server->EndPoint(), settings.faults, settings.port);
  if (!m_Server->IsBound() || !m_Proxy->IsBound()) throw std::runtime_error("test frame server: cannot bind");
  m_EndPoint = m_Proxy->LocalEndPoint();
  // Started last, because Run uses both objects at once.
  m_Thread = std::thread([this] { Run(); });
}

TestFrameServerHost::~TestFrameServerHost() { Stop(); }

void TestFrameServerHost::Faults(const FaultSettings& faults) {
  std::lock_guard lock(m_Lock);
  m_Proxy->Settings(faults);
}

std::uint64_t TestFrameServerHost::Relayed() const {
  std::lock_guard lock(m_Lock);
  return m_Proxy->Relayed();
}

std::uint64_t TestFrameServerHost::Dropped() const {
  std::lock_guard lock(m_Lock);
  return m_Proxy->Dropped();
}

void TestFrameServerHost::Stop() {
  m_Stopped = true;
  if (m_Thread.joinable()) m_Thread.join();
}

void TestFrameServerHost::Run() {
  pthread_setname_np(pthread_self(), "FrameServer");
  const MonotonicClock& clock = MonotonicClock::Steady();
  while (!m_Stopped.load()) {
    try {
      std::lock_guard lock(m_Lock);
      m_Proxy->Poll(clock.NowMs());
      m_Server->Update();
      m_Proxy->Poll(clock.NowMs());
      if (m_Server->IsStopped()) m_Stopped = true;
    } catch (const std::exception& e) {
      // Caught here because an exception leaving a thread's function would end the whole process.
      DebugHandler::LogError(std::string("test frame server stopped: ") + e.what());
      m_Stopped = true;
    }
    // Sleeps with the lock released, so waiting callers get their turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace Corvane
