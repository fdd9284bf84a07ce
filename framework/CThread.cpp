/*
 * Init fills in the worker's state before starting it, Run loops until m_running turns false, and
 * Dispose clears that flag and joins. The time watch is disposed after the join, when the worker
 * no longer reads it. The atomic m_hasThread blocks a second Init.
 */
#include "framework/CThread.h"

#include <chrono>
#include "framework/CorvaneException.h"
#include "framework/WorkerName.h"

namespace Corvane {

bool CThread::Init(const std::string& name, int32_t ThreadInternal, Callback game_update,
                   int64_t tupdateInternal, const MonotonicClock& clock) {
  if (m_hasThread.load()) throw CorvaneException("m_thread aready userd");
  if (m_thread.joinable()) m_thread.join();  // a worker that already left its loop
  m_ThreadInternal = ThreadInternal;
  m_name = name;
  m_running = true;
  m_failure.Clear();
  m_game_update.Set(std::move(game_update));
  m_utw = std::make_unique<UpdateTimeWatch>();
  m_utw->init(tupdateInternal, clock);
  // Set before the thread starts: a worker that ended at once could otherwise clear the flag first
  // and have it set again here.
  m_hasThread = true;
  m_thread = std::thread([this] { Run(); });
  return false;
}

void CThread::Run() {
  NameCurrentThread(m_name);
  const bool failed = m_failure.Catch("thread Run Exception", [this] {
    while (m_running.load()) {
      if (m_utw->Check()) {
        (*m_game_update.Current())(m_utw->Elapsed());
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(m_ThreadInternal.load()));
    }
  }, [this] { m_running = false; });
  // After an error the thread stays set, so the object cannot be started again by
  // mistake; the owner sees Failed.
  if (!failed) m_hasThread = false;
}

void CThread::Dispose() {
  m_running = false;
  if (m_thread.joinable()) {
    // A thread cannot join itself, and returning here keeps the time watch undisposed while Run
    // still uses it.
    if (m_thread.get_id() == std::this_thread::get_id()) return;
    m_thread.join();
  }
  if (m_utw) m_utw->Dispose();
}

std::optional<std::thread::id> CThread::Thread() const {
  if (!m_hasThread.load()) return std::nullopt;
  return m_thread.get_id();
}


}  // namespace Corvane
