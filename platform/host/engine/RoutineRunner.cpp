/*
 * Keeps a list of coroutines and resumes them at two points of a frame. Starting one lists it and
 * runs its first step; later the two passes pick those whose wait is over. Steps happen only in
 * Advance, which turns a returned wait into a kind plus the frame, time, condition or id that
 * decides when to go on. Stopping, a failed step and a lost owner just flag an entry as finished,
 * and Compact erases it after a pass. Both passes compare against the frame number and clocks
 * stored by BeginFrame, so that call comes first.
 */
#include "platform/host/engine/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "platform/host/engine/LogConsole.h"

namespace Host {

namespace {
enum class WaitKind { None, NextFrame, EndOfFrame, Scaled, Unscaled, Until, Routine, Custom };

std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

// Held through unique_ptr, so a reference to an entry survives when a step starts another routine
// and the vector grows.
struct RoutineRunner::Running {
  RoutineId id;
  // Tells a routine that never had an owner from one whose owner is gone.
  bool owned = false;
  Handle<Object> owner;
  std::vector<Routine> stack;  // the routine and the nested ones it waits for
  WaitKind kind = WaitKind::None;
  uint64_t readyFrame = 0;
  double until = 0.0;
  std::function<bool()> condition;
  RoutineId waitFor;
  bool finished = false;
};

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RoutineId RoutineRunner::Start(Routine routine, const Object* owner) {
  auto r = std::make_unique<Running>();
  r->id = RoutineId{m_NextId++};
  if (owner != nullptr) {
    r->owned = true;
    r->owner = Handle<Object>(const_cast<Object*>(owner));
  }
  r->stack.push_back(std::move(routine));
  Running& ref = *r;
  m_Running.push_back(std::move(r));
  // The entry is listed before its first step, so a StopAll made inside that step already reaches
  // it.
  Advance(ref);
  return ref.id;
}

void RoutineRunner::Advance(Running& r) {
  r.kind = WaitKind::None;
  while (!r.stack.empty() && !r.finished) {
    std::optional<WaitInstruction> wait;
    try {
      // Only the innermost routine is stepped; those below it on the stack stay suspended until it
      // ends.
      wait = r.stack.back().Step();
    } catch (...) {
      LogConsole::Instance().Write(LogType::Exception, "routine " + std::to_string(r.id.value) +
                                                           " failed: " + Describe(std::current_exception()));
      // An exception is not passed to the outer routine that awaits this one: the whole stack
      // ends.
      r.finished = true;
      break;
    }
    if (!wait) {
      r.stack.pop_back();  // ended: the routine that waited for it goes on at once
      continue;
    }
    if (auto* nested = std::get_if<std::unique_ptr<Routine>>(&*wait)) {
      if (*nested && (*nested)->Valid()) r.stack.push_back(std::move(**nested));
      continue;  // its first step runs at once
    }
    // Every other wait ends the step; nothing resumes before the next frame except
    // a wait for the end of this one.
    r.readyFrame = m_Frame + 1;
    std::visit(
        [&](auto& w) {
          using W = std::decay_t<decltype(w)>;
          if constexpr (std::is_same_v<W, NextFrame>) {
            r.kind = WaitKind::NextFrame;
          } else if constexpr (std::is_same_v<W, EndOfFrame>) {
            r.kind = WaitKind::EndOfFrame;
            // A wait met during the updates of frame 7 is due at the end of frame 7; one met in
            // the end-of-frame pass is due in frame 8, so that pass cannot resume it twice.
            r.readyFrame = m_InEndOfFrame ? m_Frame + 1 : m_Frame;
          } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
            r.kind = WaitKind::Scaled;
            // Stored as an absolute time: 2 seconds awaited at 10.0 gives 12.0. Zero seconds still
            // lasts until the next frame because of readyFrame.
            r.until = m_ScaledTime + w.seconds;
          } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
            r.kind = WaitKind::Unscaled;
            r.until = m_UnscaledTime + w.seconds;
          } else if constexpr (std::is_same_v<W, WaitUntil>) {
            r.kind = WaitKind::Until;
            r.condition = std::move(w.condition);
          } else if constexpr (std::is_same_v<W, WaitRoutine>) {
            r.kind = WaitKind::Routine;
            r.waitFor = w.id;
          } else if constexpr (std::is_same_v<W, CustomWait>) {
            r.kind = WaitKind::Custom;  // only schedulers of their own know it: one frame
          }
        },
        *wait);
    return;
  }
  r.finished = true;
  r.stack.clear();
}

bool RoutineRunner::Ready(const Running& r) const {
  if (r.finished || m_Frame < r.readyFrame) return false;
  switch (r.kind) {
    case WaitKind::NextFrame:
    case WaitKind::Custom: return true;
    case WaitKind::Scaled: return m_ScaledTime >= r.until;
    case WaitKind::Unscaled: return m_UnscaledTime >= r.until;
    // An empty function counts as met, since calling it would throw.
    case WaitKind::Until: return !r.condition || r.condition();
    // An id that is not in the list, such as 0, reads as ended, so the waiter goes on.
    case WaitKind::Routine: return !IsRunning(r.waitFor);
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
  }
  return false;
}

void RoutineRunner::BeginFrame(uint64_t frame, double scaledTime, double unscaledTime) {
  m_Frame = frame;
  m_ScaledTime = scaledTime;
  m_UnscaledTime = unscaledTime;
}

void RoutineRunner::AfterUpdate() {
  // Routines started during this pass wait at least until the next frame, so a
  // plain index walk sees each older routine once.
  for (size_t i = 0; i < m_Running.size(); ++i) {
    Running& r = *m_Running[i];
    if (r.finished) continue;
    // Tested before Ready, so a condition that uses the owner is not called once the owner is
    // gone.
    if (r.owned && !r.owner) {
      r.finished = true;
      continue;
    }
    if (r.kind != WaitKind::EndOfFrame && Ready(r)) Advance(r);
  }
  Compact();
}

void RoutineRunner::AtEndOfFrame() {
  m_InEndOfFrame = true;
  for (size_t i = 0; i < m_Running.size(); ++i) {
    Running& r = *m_Running[i];
    if (r.finished || r.kind != WaitKind::EndOfFrame || r.readyFrame > m_Frame) continue;
    if (r.owned && !r.owner) {
      r.finished = true;
      continue;
    }
    Advance(r);
  }
  m_InEndOfFrame = false;
  Compact();
}

void RoutineRunner::Compact() {
  // Erasing waits until a walk is over because it shifts the indexes the walks rely on.
  std::erase_if(m_Running, [](const auto& r) { return r->finished; });
}

void RoutineRunner::Stop(RoutineId id) {
  // Only flags the entry: a routine may stop itself, and its coroutine frame must not be destroyed
  // while it runs.
  for (auto& r : m_Running)
    if (r->id == id) r->finished = true;
}

void RoutineRunner::StopAll(const Object& owner) {
  for (auto& r : m_Running)
    if (r->owned && r->owner.Id() == owner.Id()) r->finished = true;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  for (const auto& r : m_Running)
    if (r->id == id) return !r->finished;
  return false;
}

size_t RoutineRunner::Count() const {
  return static_cast<size_t>(std::count_if(m_Running.begin(), m_Running.end(), [](const auto& r) { return !r->finished; }));
}

}  // namespace Host
