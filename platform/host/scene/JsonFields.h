#pragma once
// Strict reading of JSON objects from content files: every member must be known
// and of the right type, and every error names where it was found.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/host/math/Color.h"
#include "platform/host/math/Vector2.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class JsonFields {
 public:
  // `where` names the file and the place in it, for messages ("ui/Panel.prefab.json: /children/0").
  JsonFields(const nlohmann::json& object, std::string where);

  // Throws HostException when a member is not one of `known`.
  void AllowOnly(std::initializer_list<std::string_view> known) const;
  bool Has(std::string_view key) const;

  std::string String(std::string_view key, std::string fallback = {}) const;
  double Number(std::string_view key, double fallback = 0.0) const;
  float Float(std::string_view key, float fallback = 0.0f) const { return static_cast<float>(Number(key, fallback)); }
  int Int(std::string_view key, int fallback = 0) const;
  bool Bool(std::string_view key, bool fallback = false) const;
  Vector2 Vec2(std::string_view key, Vector2 fallback = {}) const;
  Vector3 Vec3(std::string_view key, Vector3 fallback = {}) const;
  Color Colour(std::string_view key, Color fallback = Color::White()) const;
  std::array<float, 4> Vec4(std::string_view key, std::array<float, 4> fallback = {}) const;
  const nlohmann::json& Array(std::string_view key) const;   // empty array when absent
  const nlohmann::json& Object(std::string_view key) const;  // empty object when absent

  const std::string& Where() const { return m_Where; }
  std::string At(std::string_view key) const { return m_Where + "/" + std::string(key); }
  [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

 private:
  const nlohmann::json* Find(std::string_view key) const;
  const nlohmann::json& m_Object;
  std::string m_Where;
};

}  // namespace Host
