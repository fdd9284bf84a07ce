#pragma once
// An integer value whose triggers each call their action once, when the value first
// reaches their threshold after being armed by SetDefaultValue.
#include <memory>
#include <vector>

#include "lockstep/TriggerVar.h"
#include "services/values/VarInt.h"

namespace Corvane {

class TrigVarInt : public VarInt {
 public:
  explicit TrigVarInt(int value = 0) : VarInt(value) {}

  // The new trigger starts disarmed, until the next SetDefaultValue.
  void AddTg(int threshold, TriggerInt::Action act);
  void SetValue(int value) override;
  // Stores the value without checking thresholds, then re-arms every trigger.
  void SetDefaultValue(int value);

  const std::vector<std::unique_ptr<TriggerInt>>& List_TgVar() const { return m_List_TgVar; }

 private:
  std::vector<std::unique_ptr<TriggerInt>> m_List_TgVar;
};

}  // namespace Corvane
