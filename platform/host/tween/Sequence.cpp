/*
 * Plays child tweens and callbacks from one list of pieces with absolute start times. The builder
 * methods place pieces and stretch the duration; Apply then seeks each child to its own local
 * time, so children are not ticked themselves.
 */
#include "platform/host/tween/Sequence.h"

#include <algorithm>

namespace Host {

void Sequence::Grow(float end) {
  if (end > Duration()) SetDuration(end);
}

void Sequence::Place(float at, std::unique_ptr<Tween> tween) {
  if (!tween) return;
  at = std::max(at, 0.0f);
  const float end = at + tween->m_Delay + tween->TotalDuration();
  Piece piece;
  // SeekTo ignores a child's delay, so it is folded into the start time here. Appending a 1 s
  // tween with 0.5 s delay at 2 starts it at 2.5 and ends it at 3.5.
  piece.at = at + tween->m_Delay;
  piece.tween = std::move(tween);
  m_Pieces.push_back(std::move(piece));
  Grow(end);
}

Sequence& Sequence::Append(std::unique_ptr<Tween> tween) {
  if (!tween) return *this;
  // Measured before the move, which leaves the pointer null. An endless child counts as one loop.
  const float length = tween->m_Delay + tween->TotalDuration();
  m_LastStart = m_End;
  Place(m_End, std::move(tween));
  m_End += length;
  return *this;
}

Sequence& Sequence::Join(std::unique_ptr<Tween> tween) {
  if (!tween) return *this;
  const float end = m_LastStart + tween->m_Delay + tween->TotalDuration();
  Place(m_LastStart, std::move(tween));
  m_End = std::max(m_End, end);
  return *this;
}

Sequence& Sequence::Insert(float at, std::unique_ptr<Tween> tween) {
  if (!tween) return *this;
  Place(at, std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  m_End += std::max(seconds, 0.0f);
  Grow(m_End);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(m_End, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  Piece piece;
  piece.at = std::max(at, 0.0f);
  piece.callback = std::move(callback);
  m_Pieces.push_back(std::move(piece));
  Grow(piece.at);
  return *this;
}

void Sequence::Apply(float eased, float rawTime) {
  // An ease on the sequence remaps its whole timeline (pauses included).
  const float loopTime = IsLinear() ? rawTime : eased * Duration();
  if (loopTime < m_LastTime) {  // a new loop (or a restart): everything again
    for (Piece& p : m_Pieces) p.fired = false;
  }
  m_LastTime = loopTime;
  for (Piece& p : m_Pieces) {
    if (p.tween) {
      // A piece not yet reached is left alone, so it captures its start values when its turn
      // comes. A finished one is held at its end.
      if (loopTime >= p.at) p.tween->SeekTo(std::min(loopTime - p.at, p.tween->TotalDuration()));
    } else if (!p.fired && loopTime >= p.at) {
      p.fired = true;
      if (p.callback) p.callback();
    }
  }
}

void Sequence::OnEnd() {
  for (Piece& p : m_Pieces)
    if (p.tween && !p.tween->TargetGone()) p.tween->OnEnd();
}

}  // namespace Host
