#pragma once
// Moves a routine between the main thread and pool threads. A routine that yields
// BackgroundTask continues on a pool thread from the next frame, where every wait
// other than ForegroundTask is skipped; one that yields ForegroundTask there comes
// back to the main thread from the next frame.
//
// A routine that raises on a pool thread ends there; its error is kept and reported
// on the main thread in the next frame (Failures(), and the host's log console).
// Pool threads are joined when the component goes. Start is for the main thread.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/Singleton.h"
#include "platform/host/engine/Routine.h"

namespace GameMain::Async {

// The marker waits, as custom wait codes of the host's routines.
inline constexpr Host::CustomWait BackgroundTask{0x4254};  // "BT"
inline constexpr Host::CustomWait ForegroundTask{0x4654};  // "FT"

class MagicThread : public Corvane::Singleton<MagicThread> {
 public:
  static void Start(Host::Routine routine, bool startInBackground);

  const std::vector<std::string>& Failures() const { return m_Failures; }
  ~MagicThread() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Host::Routine MainThreadRunner(Host::Routine routine);
  void PoolThreadRunner(Host::Routine routine);
  void JoinFinished(bool all);

  std::mutex m_ForegroundLock;  // guards m_ForegroundTasks and m_PoolFailures
  std::vector<Host::Routine> m_ForegroundTasks;
  std::vector<std::string> m_PoolFailures;
  std::vector<Host::Routine> m_BackgroundTasks;  // main thread only
  std::vector<std::string> m_Failures;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> m_Workers;
};

}  // namespace GameMain::Async
