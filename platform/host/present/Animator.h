#pragma once
// An animator as code drives it: named bools, ints, floats and triggers, and the
// state it was told to play. Headless there is no state graph, so a trigger stays
// set until it is reset; each set is counted so tests can see it was asked.
#include <map>
#include <string>
#include <string_view>

#include "platform/host/scene/Component.h"

namespace Host {

class Animator final : public Component {
 public:
  // The copy has the same parameters and state.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

  void SetBool(std::string_view name, bool value) { m_Bools.insert_or_assign(std::string(name), value); }
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value) { m_Ints.insert_or_assign(std::string(name), value); }
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { m_Floats.insert_or_assign(std::string(name), value); }
  float GetFloat(std::string_view name) const;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  int TriggerCount(std::string_view name) const;  // sets since creation

  void Play(std::string_view state) {
    m_State = std::string(state);
    ++m_Plays;
  }
  const std::string& CurrentState() const { return m_State; }
  int PlayCount() const { return m_Plays; }
  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }

 private:
  std::map<std::string, bool, std::less<>> m_Bools;
  std::map<std::string, int, std::less<>> m_Ints;
  std::map<std::string, float, std::less<>> m_Floats;
  std::map<std::string, bool, std::less<>> m_Triggers;
  std::map<std::string, int, std::less<>> m_TriggerCounts;
  std::string m_State;
  int m_Plays = 0;
  float m_Speed = 1.0f;
};

}  // namespace Host
