#pragma once
// One animation playing (or queued) on a track of a skeleton's animation state.
#include <functional>
#include <string>

#include "platform/host/assets/SkeletonData.h"

namespace Host {

class TrackEntry {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

  TrackEntry(int track, const SkeletonAnimationInfo& animation, bool loop, float delay)
      : m_Track(track), m_Animation(&animation), m_Loop(loop), m_Delay(delay) {}

  int TrackIndex() const { return m_Track; }
  const std::string& AnimationName() const { return m_Animation->name; }
  float AnimationDuration() const { return m_Animation->duration; }
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  float Delay() const { return m_Delay; }
  float TrackTime() const { return m_Time; }
  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }
  int CompletedLoops() const { return m_Completed; }
  bool IsComplete() const { return m_Completed > 0; }

  // Fired at the end of each play-through (every loop of a looping one).
  Listener Complete;
  // Fired for each custom event of the animation the time passes.
  EventListener Event;
  // Fired once when the entry is replaced, cleared or its track moves on.
  Listener End;

 private:
  friend class AnimationState;
  int m_Track;
  const SkeletonAnimationInfo* m_Animation;  // owned by the skeleton data the state holds
  bool m_Loop;
  float m_Delay;
  float m_Time = 0.0f;
  float m_TimeScale = 1.0f;
  int m_Completed = 0;
  bool m_Ended = false;
};

}  // namespace Host
