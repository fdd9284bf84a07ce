/*
 * Passes routines between the main thread and worker threads through two lists that Update empties
 * once per frame. Each runner steps its routine until it ends or yields the other side's marker,
 * then moves it into the other list and finishes. Workers report errors by the same locked route,
 * so logging and m_Failures stay on the main thread.
 */
#include "app/async/MagicThread.h"

#include <atomic>
#include <memory>

#include "framework/CorvaneException.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"

namespace GameMain::Async {

namespace {
bool Is(const Host::WaitInstruction& wait, const Host::CustomWait& marker) {
  const auto* custom = std::get_if<Host::CustomWait>(&wait);
  return custom != nullptr && custom->code == marker.code;
}
}  // namespace

void MagicThread::Start(Host::Routine routine, bool startInBackground) {
  MagicThread& self = *Instance();
  if (startInBackground) {
    self.m_BackgroundTasks.push_back(std::move(routine));
  } else {
    // Pool threads push into this list too, hence the lock; the background list above needs none.
    std::lock_guard lock(self.m_ForegroundLock);
    self.m_ForegroundTasks.push_back(std::move(routine));
  }
}

MagicThread::~MagicThread() { JoinFinished(true); }

void MagicThread::Awake() { GetGameObject().DontDestroyOnLoad(); }

void MagicThread::OnDestroy() { JoinFinished(true); }

void MagicThread::Update() {
  std::vector<Host::Routine> foreground;
  std::vector<std::string> failures;
  {
    // Swapping the lists out keeps the lock short and lets the routines start without it. A
    // routine that calls Start for the foreground in its first step would otherwise lock the same
    // mutex twice.
    std::lock_guard lock(m_ForegroundLock);
    foreground.swap(m_ForegroundTasks);
    failures.swap(m_PoolFailures);
  }
  for (auto& failure : failures) {
    Host::LogConsole::Instance().Write(Host::LogType::Exception, failure);
    m_Failures.push_back(std::move(failure));
  }
  for (auto& routine : foreground)
    Host::Engine::Current().Routines().Start(MainThreadRunner(std::move(routine)), &GetGameObject());
  for (auto& routine : m_BackgroundTasks) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_Workers.push_back(Worker{std::thread([this, done, r = std::move(routine)]() mutable {
                                 PoolThreadRunner(std::move(r));
                                 // Set as the thread's last act, so a join that follows a true
                                 // flag hardly blocks the frame.
                                 done->store(true);
                               }),
                               done});
  }
  m_BackgroundTasks.clear();
  JoinFinished(false);
}

Host::Routine MagicThread::MainThreadRunner(Host::Routine routine) {
  while (true) {
    std::optional<Host::WaitInstruction> wait = routine.Step();  // an error ends this runner too
    if (!wait) co_return;
    if (Is(*wait, BackgroundTask)) {
      m_BackgroundTasks.push_back(std::move(routine));
      co_return;
    }
    if (Is(*wait, ForegroundTask)) continue;  // already here
    co_await std::move(*wait);
  }
}

void MagicThread::PoolThreadRunner(Host::Routine routine) {
  try {
    while (true) {
      std::optional<Host::WaitInstruction> wait = routine.Step();
      if (!wait) return;
      if (Is(*wait, ForegroundTask)) {
        // Once the routine is in the list it belongs to the main thread; this thread must not
        // touch it again.
        std::lock_guard lock(m_ForegroundLock);
        m_ForegroundTasks.push_back(std::move(routine));
        return;
      }
    }
  } catch (const std::exception& e) {
    // An exception that left the thread function would terminate the program, so the error is
    // stored as text for Update.
    std::lock_guard lock(m_ForegroundLock);
    m_PoolFailures.push_back(Corvane::CorvaneException(std::string("Exception in MagicThread: ") + e.what()).what());
  } catch (...) {
    std::lock_guard lock(m_ForegroundLock);
    m_PoolFailures.push_back("Exception in MagicThread: unknown exception");
  }
}

// With all set, this blocks until each worker's routine ends or asks for the foreground. Both
// OnDestroy and the destructor call it; the second call finds no workers left.
void MagicThread::JoinFinished(bool all) {
  for (auto it = m_Workers.begin(); it != m_Workers.end();) {
    if (all || it->done->load()) {
      if (it->thread.joinable()) it->thread.join();
      it = m_Workers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace GameMain::Async
