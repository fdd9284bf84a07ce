#pragma once
// Runs a callback in a loop on a background worker: sleep, then call it with the
// seconds since the previous pass, measured on the monotonic clock. Each Init
// stores its callback and starts one more loop; every loop calls the callback
// current at its pass, so it may be replaced while the loops run. An error ends
// its loop; it is logged as "Task Run Exception" followed by the error's text and
// kept for the owner. Dispose stops every loop and waits for them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/CallbackSlot.h"
#include "framework/MonotonicClock.h"
#include "framework/WorkerFailure.h"

namespace Corvane {

class CTask {
 public:
  using Callback = std::function<void(float)>;

  CTask() = default;
  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;
  virtual ~CTask() { CTask::Dispose(); }

  // Returns false, also on success.
  virtual bool Init(int32_t ThreadInternal, Callback task_update,
                    const MonotonicClock& clock = MonotonicClock::Steady());
  virtual void Dispose();

  bool Running() const noexcept { return m_Running.load(); }
  void Running(bool running) noexcept { m_Running.store(running); }
  // An empty callback makes the passes call nothing.
  Callback Task_Update() const { return m_Task_Update.Get(); }
  void Task_Update(Callback task_update) { m_Task_Update.Set(std::move(task_update)); }
  // The worker of the loop the last Init started, until Dispose; read on the
  // owner's thread.
  std::optional<std::thread::id> Task() const;
  bool Failed() const noexcept { return m_Failure.Failed(); }
  std::string FailureMessage() const { return m_Failure.Message(); }

 protected:
  virtual void Run(const MonotonicClock* clock);

 private:
  std::atomic<int32_t> m_TaskInternal{1};
  std::atomic<bool> m_Running{false};
  CallbackSlot<void(float)> m_Task_Update;
  std::vector<std::thread> m_Task;
  WorkerFailure m_Failure;
};

}  // namespace Corvane
