#pragma once
// A pool of worker threads over one shared ring of actions. Enqueue writes into the
// ring; Execute wakes the workers, which take actions one at a time, each exactly
// once (the ring is read and written under one lock). A worker whose action raises
// logs a warning and stops for good. Dispose asks every worker to stop after its
// current action and joins it: nothing is aborted halfway.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/RingBuffer.h"

namespace GameMain::Async {

class MapReduce {
 public:
  using Action = std::function<void()>;

  MapReduce(int poolSize, int ringCapacity);
  ~MapReduce();
  MapReduce(const MapReduce&) = delete;
  MapReduce& operator=(const MapReduce&) = delete;

  // Throws "Queue Full!" when the ring has no room.
  void Enqueue(Action action);
  // Wakes every worker; with wait, returns once the ring is empty.
  void Execute(bool wait);
  bool Done() const;
  void Dispose();
  // Workers still running (not stopped by an error or Dispose).
  int LiveWorkers() const;

 private:
  struct Worker {
    std::thread thread;
    bool signalled = true;  // an auto-reset event that starts signalled
    bool live = true;
  };
  void WorkerLoop(Worker& worker);

  mutable std::mutex m_Lock;  // guards the ring, the workers' events and m_Stop
  std::condition_variable m_Wake;
  Corvane::RingBuffer<Action> m_Tasks;
  std::vector<std::unique_ptr<Worker>> m_Workers;
  bool m_Stop = false;
};

}  // namespace GameMain::Async
