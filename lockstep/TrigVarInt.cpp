#include "lockstep/TrigVarInt.h"

namespace Corvane {

void TrigVarInt::AddTg(int threshold, TriggerInt::Action act) {
  auto t = std::make_unique<TriggerInt>(threshold, std::move(act));
  t->TriggerTimes(0);
  m_List_TgVar.push_back(std::move(t));
}

void TrigVarInt::SetValue(int value) {
  Variable<int>::SetValue(value);
  // By index: an action may add triggers; those wait for the next SetDefaultValue.
  const std::size_t count = m_List_TgVar.size();
  for (std::size_t i = 0; i < count; ++i) {
    TriggerInt& t = *m_List_TgVar[i];
    if (!t.HasTrigger() || Value() < t.Tg_Var()) continue;
    // Spent before the call, so an action that sets the value again cannot fire it twice.
    t.TriggerTimes(t.TriggerTimes() - 1);
    if (t.ActTg()) t.ActTg()(*this);
  }
}

void TrigVarInt::SetDefaultValue(int value) {
  Variable<int>::SetValue(value);
  for (auto& t : m_List_TgVar) t->Reset();
}

}  // namespace Corvane
