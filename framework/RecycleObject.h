#pragma once
#include <chrono>

#include "framework/IRecycle.h"
#include "framework/MonotonicClock.h"

namespace Corvane {

// Base of the objects of a RecycleObjectPool; T is the owner or content type.
template <class T>
class RecycleObject : public IRecycle {
 public:
  // The last use is a reading of clock, first taken here.
  explicit RecycleObject(T owner, const MonotonicClock& clock = MonotonicClock::Steady())
      : m_Owner(std::move(owner)), m_LastUseTime(clock.Now()) {}

  bool InUse() const { return m_InUse; }
  void InUse(bool value) { m_InUse = value; }
  bool Locked() const { return m_Locked; }
  void Locked(bool value) { m_Locked = value; }
  std::chrono::nanoseconds LastUseTime() const { return m_LastUseTime; }
  const T& Owner() const { return m_Owner; }

  bool Init() override { return true; }
  void Release() override {}
  void OnSpawn() override { m_InUse = true; }
  void OnUnspawn() override { m_InUse = false; }

 protected:
  void LastUseTime(std::chrono::nanoseconds value) { m_LastUseTime = value; }

 private:
  bool m_InUse = false;
  bool m_Locked = false;
  T m_Owner;
  std::chrono::nanoseconds m_LastUseTime;
};

}  // namespace Corvane
