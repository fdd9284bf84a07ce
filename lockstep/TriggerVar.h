#pragma once
// A threshold and the action to call once a value reaches it.
#include <functional>

#include "framework/Trigger.h"

namespace Corvane {

class TrigVarInt;

template <class T>
class TriggerVar : public Trigger {
 public:
  using Action = std::function<void(TrigVarInt&)>;

  TriggerVar(T threshold, Action act) : m_Tg_Var(threshold), m_ActTg(std::move(act)) {}

  bool Init() override {
    TriggerTimes(1);
    return true;
  }
  // Re-arms the trigger.
  void Reset() override { TriggerTimes(1); }

  const T& Tg_Var() const { return m_Tg_Var; }
  void SetTg_Var(T value) { m_Tg_Var = value; }
  const Action& ActTg() const { return m_ActTg; }

 private:
  T m_Tg_Var;
  Action m_ActTg;
};

using TriggerInt = TriggerVar<int>;

}  // namespace Corvane
