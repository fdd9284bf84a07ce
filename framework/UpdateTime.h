#pragma once
// Turns a stream of elapsed-time steps into a callback every interval seconds. The
// remainder is kept, so the average rate is 1/interval, but it fires at most once
// per OnUpdate: after a long step it catches up on the following calls.
#include "framework/ListenerChain.h"

namespace Corvane {

template <class T1, class T2>
class UpdateTime {
 public:
  UpdateTime() = default;
  UpdateTime(const UpdateTime&) = delete;
  UpdateTime& operator=(const UpdateTime&) = delete;
  virtual ~UpdateTime() = default;

  virtual void Dispose() {}

  // Removes every listener, so listeners are added after Init.
  virtual bool Init(float tinternal) {
    m_Evt_Act.Clear();
    m_Ts = 0;
    m_Internal = tinternal;
    return true;
  }

  // Single-precision arithmetic in this order (add, compare, subtract), so every
  // client counts the same frames.
  virtual bool Check(float t) {
    m_Ts += t;
    if (m_Ts >= m_Internal) {
      m_Ts -= m_Internal;
      return true;
    }
    return false;
  }

  virtual void OnUpdate(float elapsedTime, T1 t1, T2 t2) {
    if (Check(elapsedTime)) m_Evt_Act.Invoke(t1, t2);
  }

  ListenerChain<T1, T2>& Evt_Act() noexcept { return m_Evt_Act; }
  float Ts() const noexcept { return m_Ts; }
  float Internal() const noexcept { return m_Internal; }

 private:
  float m_Ts = 0;
  float m_Internal = 0;
  ListenerChain<T1, T2> m_Evt_Act;
};

}  // namespace Corvane
