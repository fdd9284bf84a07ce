#pragma once
// Runs a callback on a dedicated, named worker thread, paced by a millisecond
// period: when the period is due the callback gets the seconds of the period just
// completed; otherwise the worker sleeps. The callback may be replaced while the
// worker runs: each due period calls the one current at that moment.
//
// The worker catches every error at its entry: it logs "thread Run Exception"
// followed by the error's text, stops, and keeps the error for its owner
// (Failed, FailureMessage). Dispose stops the worker and joins it before anything
// it uses is freed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "framework/CallbackSlot.h"
#include "framework/UpdateTimeWatch.h"
#include "framework/WorkerFailure.h"

namespace Corvane {

class CThread {
 public:
  using Callback = std::function<void(float)>;

  CThread() = default;
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;
  virtual ~CThread() { CThread::Dispose(); }

  // Starts the worker; raises "m_thread aready userd" while a worker is still set
  // (running, or ended by an error). Returns false, also on success.
  virtual bool Init(const std::string& name, int32_t ThreadInternal, Callback game_update,
                    int64_t tupdateInternal, const MonotonicClock& clock = MonotonicClock::Steady());
  // Clears the run flag and waits for the worker; called on the worker itself it
  // only clears the flag.
  virtual void Dispose();

  // The worker's id while one is set.
  std::optional<std::thread::id> Thread() const;
  bool Running() const noexcept { return m_running.load(); }
  void Running(bool running) noexcept { m_running.store(running); }
  // An empty callback ends the worker with an error at its next due period.
  Callback GameUpdate() const { return m_game_update.Get(); }
  void GameUpdate(Callback game_update) { m_game_update.Set(std::move(game_update)); }
  bool Failed() const noexcept { return m_failure.Failed(); }
  std::string FailureMessage() const { return m_failure.Message(); }

 protected:
  virtual void Run();

 private:
  std::atomic<int32_t> m_ThreadInternal{1};
  std::thread m_thread;
  std::atomic<bool> m_hasThread{false};
  std::atomic<bool> m_running{false};
  std::unique_ptr<UpdateTimeWatch> m_utw;
  CallbackSlot<void(float)> m_game_update;
  std::string m_name;
  WorkerFailure m_failure;
};

}  // namespace Corvane
