#include "platform/host/present/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/host/engine/HostException.h"

namespace Host {

const SkeletonAnimationInfo& AnimationState::Find(std::string_view name) const {
  const SkeletonAnimationInfo* info = m_Data->FindAnimation(name);
  if (info == nullptr)
    throw HostException("skeleton '" + m_Data->Name() + "': no animation '" + std::string(name) + "'");
  return *info;
}

void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
  if (entry && m_Updating > 0) m_Retired.push_back(std::move(entry));
}

void AnimationState::EndEntry(TrackEntry& e) {
  if (e.m_Ended) return;
  e.m_Ended = true;
  if (e.End) e.End(e);
}

TrackEntry& AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  const SkeletonAnimationInfo& info = Find(animation);
  Track& t = m_Tracks[track];
  auto entry = std::make_unique<TrackEntry>(track, info, loop, 0.0f);
  std::unique_ptr<TrackEntry> old = std::move(t.current);
  std::deque<std::unique_ptr<TrackEntry>> dropped;
  dropped.swap(t.queue);
  t.current = std::move(entry);
  t.waited = 0.0f;
  // Listeners of the replaced entries run after the new one is in place, so they
  // may look at (or replace) it.
  TrackEntry& current = *t.current;
  if (old) EndEntry(*old);
  for (auto& q : dropped) EndEntry(*q);
  Retire(std::move(old));
  for (auto& q : dropped) Retire(std::move(q));
  return current;
}

TrackEntry& AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  const SkeletonAnimationInfo& info = Find(animation);
  Track& t = m_Tracks[track];
  auto entry = std::make_unique<TrackEntry>(track, info, loop, delay > 0.0f ? delay : 0.0f);
  TrackEntry& ref = *entry;
  if (!t.current) {
    t.current = std::move(entry);
  } else {
    t.queue.push_back(std::move(entry));
  }
  return ref;
}

void AnimationState::ClearTrack(int track) {
  auto it = m_Tracks.find(track);
  if (it == m_Tracks.end()) return;
  Track t = std::move(it->second);
  m_Tracks.erase(it);
  if (t.current) EndEntry(*t.current);
  for (auto& q : t.queue) EndEntry(*q);
  Retire(std::move(t.current));
  for (auto& q : t.queue) Retire(std::move(q));
}

void AnimationState::ClearTracks() {
  while (!m_Tracks.empty()) ClearTrack(m_Tracks.begin()->first);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  auto it = m_Tracks.find(track);
  return it != m_Tracks.end() ? it->second.current.get() : nullptr;
}

size_t AnimationState::QueuedCount(int track) const {
  auto it = m_Tracks.find(track);
  return it != m_Tracks.end() ? it->second.queue.size() : 0;
}

void AnimationState::Advance(TrackEntry& e, float dt) {
  if (!e.m_Loop && e.m_Completed > 0) return;  // a finished once-entry holds its last pose
  const float duration = e.AnimationDuration();
  if (duration <= 0.0f) {  // nothing to play: it completes on every update
    ++e.m_Completed;
    if (e.Complete) e.Complete(e);
    if (Complete && !e.m_Ended) Complete(e);
    return;
  }
  if (dt <= 0.0f) return;
  const float prev = e.m_Time;
  const float now = prev + dt;
  e.m_Time = now;
  // Each play-through the step crosses: its events in [from, to), the one at the
  // very end included when the play-through completes.
  for (float base = std::floor(prev / duration) * duration; base < now; base += duration) {
    const float segEnd = base + duration;
    const float from = std::max(prev, base);
    const float to = std::min(now, segEnd);
    const bool completes = now >= segEnd;
    for (const SkeletonEvent& ev : e.m_Animation->events) {
      const float at = base + ev.time;
      if ((at >= from && at < to) || (completes && at == segEnd && at >= from)) {
        if (e.Event) e.Event(e, ev);
        if (Event && !e.m_Ended) Event(e, ev);
        if (e.m_Ended) return;  // a listener replaced or cleared it
      }
    }
    if (!completes) return;
    ++e.m_Completed;
    if (e.Complete) e.Complete(e);
    if (Complete && !e.m_Ended) Complete(e);
    if (e.m_Ended) return;
    if (!e.m_Loop) {
      e.m_Time = duration;
      return;
    }
  }
}

void AnimationState::Update(float dt) {
  dt *= m_TimeScale;
  ++m_Updating;
  // Listeners may change tracks; walk a snapshot of the track numbers.
  m_Indices.clear();
  for (const auto& [index, track] : m_Tracks) m_Indices.push_back(index);
  for (size_t i = 0; i < m_Indices.size(); ++i) {
    auto it = m_Tracks.find(m_Indices[i]);
    if (it == m_Tracks.end() || !it->second.current) continue;
    TrackEntry* e = it->second.current.get();
    const float step = dt * e->m_TimeScale;
    const int completedBefore = e->m_Completed;
    Advance(*e, step);
    it = m_Tracks.find(m_Indices[i]);
    if (it == m_Tracks.end() || it->second.current.get() != e) continue;  // replaced by a listener
    Track& t = it->second;
    if (t.queue.empty() || e->m_Completed == 0) continue;
    // The next entry starts once this one completed (this loop for looping ones)
    // and the next one's delay has passed since.
    if (e->m_Completed > completedBefore) t.waited = 0.0f; else t.waited += step;
    if (t.waited + 1e-6f < t.queue.front()->m_Delay) continue;
    std::unique_ptr<TrackEntry> old = std::move(t.current);
    t.current = std::move(t.queue.front());
    t.queue.pop_front();
    t.waited = 0.0f;
    EndEntry(*old);
    Retire(std::move(old));
  }
  if (--m_Updating == 0) m_Retired.clear();
}

}  // namespace Host
