#include "platform/physics2d/PhysicsLayers.h"

#include <stdexcept>

namespace Physics2D {

PhysicsLayers PhysicsLayers::ProjectDefaults() {
  PhysicsLayers l;
  l.Define(0, "Default");
  l.Define(1, "TransparentFX");
  l.Define(2, "Ignore Raycast");
  l.Define(4, "Water");
  l.Define(5, "UI");
  l.Define(8, "Obstacles");
  l.Define(9, "Ground");
  l.Define(10, "Player");
  return l;
}

void PhysicsLayers::Define(int layer, std::string name) {
  if (layer < 0 || layer >= Count) throw std::out_of_range("physics layer index " + std::to_string(layer));
  m_names[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < Count; ++i)
    if (m_names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  static const std::string kNone;
  if (layer < 0 || layer >= Count) return kNone;
  return m_names[static_cast<std::size_t>(layer)];
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  unsigned mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace Physics2D
