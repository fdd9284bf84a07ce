#pragma once
// Runs routines on the main thread between frames and honours their waits. A
// routine may have an owner; it is dropped, without another step, once the owner
// is destroyed. An exception from a step ends that routine (with its nested ones)
// and is reported to the host's log console.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/scene/Handle.h"
#include "platform/host/engine/Routine.h"

namespace Host {

class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the first step at once, inside this call.
  RoutineId Start(Routine routine, const Object* owner = nullptr);
  void Stop(RoutineId id);
  void StopAll(const Object& owner);
  bool IsRunning(RoutineId id) const;
  size_t Count() const;

  // Frame points, called by the frame driver in this order each frame.
  void BeginFrame(uint64_t frame, double scaledTime, double unscaledTime);
  void AfterUpdate();  // next-frame, timed, condition and routine waits
  void AtEndOfFrame();

 private:
  struct Running;
  void Advance(Running& r);
  bool Ready(const Running& r) const;
  void Compact();

  std::vector<std::unique_ptr<Running>> m_Running;
  uint64_t m_NextId = 1;
  uint64_t m_Frame = 0;
  double m_ScaledTime = 0.0;
  double m_UnscaledTime = 0.0;
  bool m_InEndOfFrame = false;
};

}  // namespace Host
