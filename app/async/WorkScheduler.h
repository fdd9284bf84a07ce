#pragma once
// The routine host of the shell: it runs routines on its own scene object, keeps
// named first-in-first-out queues of routines and offers the waits the shell uses.
// Routines of one queue run one after another, in the order they were added, with at
// least one rendered frame between two of them; different queues run side by side.
//
// A queued routine that raises ends its queue: the routines still waiting in it are
// dropped, the queue's name is free again, and the failure is logged and kept in
// Failures(). Main thread only.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/host/engine/Routine.h"

namespace GameMain::Async {

class WorkScheduler : public Corvane::Singleton<WorkScheduler> {
 public:
  // One lockstep frame: the unit of the shell's one-frame waits.
  static constexpr float FrameSeconds = 0.033333335f;

  void ScheduleWorkItem(const std::string& name, Host::Routine routine);
  // A routine that waits that many seconds of scaled game time once.
  static Host::Routine WaitForSeconds(float seconds);
  // n lockstep frames of game time (n x 0.033333335 s), not n rendered frames.
  static Host::Routine WaitForFrames(unsigned n);
  // Runs a routine on the scheduler's object; its first step runs inside this call.
  Host::RoutineId StartRoutine(Host::Routine routine);

  bool HasQueue(const std::string& name) const { return m_Queues.count(name) != 0; }
  size_t QueuedCount(const std::string& name) const;
  // Why queued routines failed, oldest first.
  const std::vector<std::string>& Failures() const { return m_Failures; }

 protected:
  void Awake() override;

 private:
  Host::Routine ProcessQueue(std::string name);

  std::map<std::string, std::deque<Host::Routine>> m_Queues;
  std::vector<std::string> m_Failures;
};

}  // namespace GameMain::Async
