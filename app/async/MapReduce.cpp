/*
 * Worker threads share one ring under one lock, but run the actions they take with the lock
 * released, so actions can overlap. Enqueue wakes nobody: sleeping workers need Execute, while a
 * worker that has just finished an action looks at the ring again by itself.
 */
#include "app/async/MapReduce.h"

#include <string>

#include "platform/host/engine/LogConsole.h"

namespace GameMain::Async {

MapReduce::MapReduce(int poolSize, int ringCapacity) : m_Tasks(ringCapacity) {
  for (int i = 0; i < poolSize; ++i) m_Workers.push_back(std::make_unique<Worker>());
  for (auto& worker : m_Workers) {
    Worker* w = worker.get();
    w->thread = std::thread([this, w] { WorkerLoop(*w); });
  }
}

MapReduce::~MapReduce() { Dispose(); }

void MapReduce::Enqueue(Action action) {
  std::lock_guard lock(m_Lock);
  m_Tasks.Write(std::move(action));
}

void MapReduce::Execute(bool wait) {
  {
    std::lock_guard lock(m_Lock);
    for (auto& worker : m_Workers) worker->signalled = true;
  }
  m_Wake.notify_all();
  if (!wait) return;
  while (!Done()) {
    // A ring that no live worker drains would spin for ever.
    if (LiveWorkers() == 0) return;
    std::this_thread::yield();
  }
}

// Empty means that all actions were taken, not that they have finished; the last ones may still be
// running when a waiting Execute returns.
bool MapReduce::Done() const {
  std::lock_guard lock(m_Lock);
  return m_Tasks.Empty();
}

int MapReduce::LiveWorkers() const {
  std::lock_guard lock(m_Lock);
  int live = 0;
  for (const auto& worker : m_Workers) live += worker->live ? 1 : 0;
  return live;
}

void MapReduce::Dispose() {
  {
    std::lock_guard lock(m_Lock);
    m_Stop = true;
  }
  m_Wake.notify_all();
  // The joinable test lets the destructor repeat an explicit Dispose.
  for (auto& worker : m_Workers)
    if (worker->thread.joinable()) worker->thread.join();
}

void MapReduce::WorkerLoop(Worker& worker) {
  while (true) {
    Action action;
    {
      std::unique_lock lock(m_Lock);
      // Empty ring: block on the event (which resets when taken).
      while (!m_Stop && m_Tasks.Empty()) {
        // The flag starts true, so the first wait falls through, clears it and checks the ring
        // again before really sleeping.
        m_Wake.wait(lock, [&] { return m_Stop || worker.signalled; });
        worker.signalled = false;
      }
      // Stopping comes before reading, so actions still in the ring are dropped.
      if (m_Stop) break;
      action = m_Tasks.Read();
    }
    try {
      if (action) action();
    } catch (const std::exception& e) {
      Host::LogConsole::Instance().Write(Host::LogType::Warning, std::string("MapReduce worker stopped: ") + e.what());
      break;
    } catch (...) {
      Host::LogConsole::Instance().Write(Host::LogType::Warning, "MapReduce worker stopped: unknown exception");
      break;
    }
  }
  std::lock_guard lock(m_Lock);
  worker.live = false;
}

}  // namespace GameMain::Async
