#pragma once
// Calls back every interval calls of OnUpdate.
#include <cstdint>

#include "framework/ListenerChain.h"

namespace Corvane {

template <class T1, class T2>
class UpdateFrame {
 public:
  UpdateFrame() = default;
  UpdateFrame(const UpdateFrame&) = delete;
  UpdateFrame& operator=(const UpdateFrame&) = delete;
  virtual ~UpdateFrame() = default;

  virtual void Dispose() {}

  // Keeps the listeners.
  virtual bool Init(uint32_t tinternal) {
    m_Ts = 0;
    m_Internal = tinternal;
    return true;
  }

  virtual bool Check() {
    m_Ts += 1;
    if (m_Ts >= m_Internal) {
      m_Ts -= m_Internal;
      return true;
    }
    return false;
  }

  // The elapsed time is not used.
  virtual void OnUpdate(float /*elapsedTime*/, T1 t1, T2 t2) {
    if (Check()) m_Evt_Act.Invoke(t1, t2);
  }

  ListenerChain<T1, T2>& Evt_Act() noexcept { return m_Evt_Act; }
  uint32_t Ts() const noexcept { return m_Ts; }

 private:
  uint32_t m_Ts = 0;
  uint32_t m_Internal = 0;
  ListenerChain<T1, T2> m_Evt_Act;
};

}  // namespace Corvane
