/*
 * Looks parameters up in one map per value type, so one name may hold both a float and a colour.
 * Reading a missing name adds nothing.
 */
#include "platform/host/present/Material.h"

namespace Host {

namespace {
// The maps compare with std::less<>, so find takes the string_view without building a std::string.
template <class Map, class T>
T Get(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it != map.end() ? it->second : fallback;
}
}  // namespace

float Material::GetFloat(std::string_view name) const { return Get(m_Floats, name, 0.0f); }
Color Material::GetColor(std::string_view name) const { return Get(m_Colors, name, Color::White()); }
Vector3 Material::GetVector(std::string_view name) const { return Get(m_Vectors, name, Vector3{}); }
std::string Material::GetTexture(std::string_view name) const { return Get(m_Textures, name, std::string{}); }

bool Material::HasProperty(std::string_view name) const {
  return m_Floats.count(name) || m_Colors.count(name) || m_Vectors.count(name) || m_Textures.count(name) ||
         m_Vectors4.count(name);
}

}  // namespace Host
