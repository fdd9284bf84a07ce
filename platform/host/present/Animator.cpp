/*
 * Reads named parameters with a fallback for unknown names, and keeps each trigger's flag apart
 * from its count.
 */
#include "platform/host/present/Animator.h"

namespace Host {

namespace {
// Uses find, so reading an unknown name adds no entry; the maps' std::less<> lets a string_view be
// looked up without building a string.
template <class Map, class T>
T Get(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it != map.end() ? it->second : fallback;
}
}  // namespace

bool Animator::GetBool(std::string_view name) const { return Get(m_Bools, name, false); }
int Animator::GetInteger(std::string_view name) const { return Get(m_Ints, name, 0); }
float Animator::GetFloat(std::string_view name) const { return Get(m_Floats, name, 0.0f); }

void Animator::SetTrigger(std::string_view name) {
  m_Triggers.insert_or_assign(std::string(name), true);
  auto it = m_TriggerCounts.find(name);
  if (it == m_TriggerCounts.end()) {
    m_TriggerCounts.emplace(std::string(name), 1);
  } else {
    ++it->second;
  }
}

// Leaves the count alone: two sets and a reset give an unset trigger with a count of 2. An unknown
// name is ignored.
void Animator::ResetTrigger(std::string_view name) {
  auto it = m_Triggers.find(name);
  if (it != m_Triggers.end()) it->second = false;
}

bool Animator::IsTriggerSet(std::string_view name) const { return Get(m_Triggers, name, false); }
int Animator::TriggerCount(std::string_view name) const { return Get(m_TriggerCounts, name, 0); }

}  // namespace Host
