#pragma once
// The animation state of a skeleton: numbered tracks, each with a current entry
// and a queue. SetAnimation replaces what a track plays and empties its queue;
// AddAnimation queues an entry that starts when the one before it completes, after
// its delay. A finished once-entry stays on its last pose until replaced or
// cleared. Listeners on the state hear every entry's completion and events.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/host/assets/SkeletonData.h"
#include "platform/host/present/TrackEntry.h"

namespace Host {

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {}

  const SkeletonData& Data() const { return *m_Data; }
  // HostException naming the animation when the skeleton has none of that name.
  TrackEntry& SetAnimation(int track, std::string_view animation, bool loop);
  TrackEntry& AddAnimation(int track, std::string_view animation, bool loop, float delay = 0.0f);
  void ClearTrack(int track);
  void ClearTracks();
  // The entry playing on a track, or null.
  TrackEntry* GetCurrent(int track) const;
  size_t QueuedCount(int track) const;

  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }

  // Advances every track by dt seconds (times the state's and the entry's scales).
  void Update(float dt);

  TrackEntry::Listener Complete;
  TrackEntry::EventListener Event;

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::deque<std::unique_ptr<TrackEntry>> queue;
    float waited = 0.0f;  // time spent since the current once-entry completed
  };
  const SkeletonAnimationInfo& Find(std::string_view name) const;
  void EndEntry(TrackEntry& e);
  void Advance(TrackEntry& e, float dt);
  // Entries replaced while an update runs are kept until it ends, since the update
  // (or a listener's caller) may still be looking at them.
  void Retire(std::unique_ptr<TrackEntry> entry);

  std::shared_ptr<const SkeletonData> m_Data;
  std::map<int, Track> m_Tracks;
  float m_TimeScale = 1.0f;
  int m_Updating = 0;
  std::vector<std::unique_ptr<TrackEntry>> m_Retired;
  std::vector<int> m_Indices;  // reused by Update
};

}  // namespace Host
