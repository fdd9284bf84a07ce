#pragma once
// A material: a shader name and named parameters (floats, colours, vectors,
// textures) that effects set and tests read. Nothing is drawn.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/math/Color.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) : m_Shader(std::move(shader)) {}

  const std::string& Shader() const { return m_Shader; }
  void SetShader(std::string shader) { m_Shader = std::move(shader); }

  void SetFloat(std::string_view name, float value) { m_Floats.insert_or_assign(std::string(name), value); }
  float GetFloat(std::string_view name) const;  // 0 when not set
  void SetColor(std::string_view name, Color value) { m_Colors.insert_or_assign(std::string(name), value); }
  Color GetColor(std::string_view name) const;  // white when not set
  void SetVector(std::string_view name, Vector3 value) { m_Vectors.insert_or_assign(std::string(name), value); }
  Vector3 GetVector(std::string_view name) const;
  // Four-float parameters (a UI mask's centre and radii).
  void SetVector4(std::string_view name, std::array<float, 4> value) { m_Vectors4.insert_or_assign(std::string(name), value); }
  std::array<float, 4> GetVector4(std::string_view name) const {
    auto it = m_Vectors4.find(name);
    return it != m_Vectors4.end() ? it->second : std::array<float, 4>{};
  }
  void SetTexture(std::string_view name, std::string texture) { m_Textures.insert_or_assign(std::string(name), std::move(texture)); }
  std::string GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  // The main colour ("_Color").
  Color GetMainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color c) { SetColor("_Color", c); }

 private:
  std::string m_Shader = "Sprites/Default";
  std::map<std::string, float, std::less<>> m_Floats;
  std::map<std::string, Color, std::less<>> m_Colors;
  std::map<std::string, Vector3, std::less<>> m_Vectors;
  std::map<std::string, std::string, std::less<>> m_Textures;
  std::map<std::string, std::array<float, 4>, std::less<>> m_Vectors4;
};

}  // namespace Host
