#pragma once
// The framework's interval timer in the form the engine uses, for checkouts whose
// framework does not carry it yet: fires at most once per update when the seconds
// reach the interval, keeping the remainder; never given an interval, every update.
#include "framework/ListenerChain.h"

namespace Corvane {

template <class T1, class T2>
class UpdateTime {
 public:
  UpdateTime() = default;
  UpdateTime(const UpdateTime&) = delete;
  UpdateTime& operator=(const UpdateTime&) = delete;
  virtual ~UpdateTime() = default;

  virtual bool Init(float interval) {
    m_Evt_Act.Clear();
    m_Ts = 0;
    m_Internal = interval;
    return true;
  }
  virtual void OnUpdate(float elapsedTime, T1 t1, T2 t2) {
    m_Ts += elapsedTime;
    if (m_Ts >= m_Internal) {
      m_Ts -= m_Internal;
      m_Evt_Act.Invoke(t1, t2);
    }
  }
  ListenerChain<T1, T2>& Evt_Act() noexcept { return m_Evt_Act; }

 private:
  float m_Ts = 0;
  float m_Internal = 0;
  ListenerChain<T1, T2> m_Evt_Act;
};

}  // namespace Corvane
