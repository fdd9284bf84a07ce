/*
 * Keeps one runner routine per named queue, and the map entry itself marks that a runner exists.
 * ScheduleWorkItem starts a runner only when it creates the entry, and ProcessQueue erases the
 * entry whenever it ends, so a later item gets a new runner.
 */
#include "app/async/WorkScheduler.h"

#include "app/async/Guarded.h"

#include <exception>
#include <utility>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"

namespace GameMain::Async {


void WorkScheduler::Awake() { GetGameObject().DontDestroyOnLoad(); }

Host::RoutineId WorkScheduler::StartRoutine(Host::Routine routine) {
  return Host::Engine::Current().Routines().Start(std::move(routine), &GetGameObject());
}

Host::Routine WorkScheduler::WaitForSeconds(float seconds) { co_await Host::WaitForSeconds{seconds}; }

Host::Routine WorkScheduler::WaitForFrames(unsigned n) {
  // Three frames, for example, wait about 0.1 s.
  co_await Host::WaitForSeconds{static_cast<float>(n) * FrameSeconds};
}

size_t WorkScheduler::QueuedCount(const std::string& name) const {
  auto it = m_Queues.find(name);
  return it == m_Queues.end() ? 0 : it->second.size();
}

void WorkScheduler::ScheduleWorkItem(const std::string& name, Host::Routine routine) {
  const bool fresh = m_Queues.count(name) == 0;
  m_Queues[name].push_back(std::move(routine));
  if (fresh) StartRoutine(ProcessQueue(name));
}

// The name is taken by value because the routine outlives the call that started it.
Host::Routine WorkScheduler::ProcessQueue(std::string name) {
  co_await Host::NextFrame{};
  while (true) {
    auto it = m_Queues.find(name);
    if (it == m_Queues.end()) co_return;
    if (!it->second.empty()) {
      Host::Routine next = std::move(it->second.front());
      // Popped before it runs, so QueuedCount leaves out the running item while HasQueue stays
      // true.
      it->second.pop_front();
      bool failed = false;
      co_await Guarded(std::move(next), [&](const std::string& what) {
        failed = true;
        m_Failures.push_back("work queue '" + name + "': " + what);
        Host::LogConsole::Instance().Write(Host::LogType::Exception, m_Failures.back());
      });
      if (failed) {
        m_Queues.erase(name);
        co_return;
      }
    }
    // Looked up afresh, as the map may have changed while the item was running.
    it = m_Queues.find(name);
    if (it == m_Queues.end() || it->second.empty()) {
      m_Queues.erase(name);
      co_return;
    }
    co_await Host::NextFrame{};
  }
}

}  // namespace GameMain::Async
