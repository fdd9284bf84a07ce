/*
 * Reads typed values out of one JSON object and throws HostException with the path of the
 * offending member. The typed getters share one pattern: Find looks the key up, an absent key
 * gives the fallback, and a present value of the wrong type goes to Fail. An explicit JSON null
 * counts as present, so it is an error and not a request for the fallback.
 */
#include "platform/host/scene/JsonFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/host/engine/HostException.h"

namespace Host {

namespace {
// Static because Array returns a reference, which must outlive the call; Object relies on
// EmptyObject in the same way.
const nlohmann::json& EmptyArray() {
  static const nlohmann::json a = nlohmann::json::array();
  return a;
}
const nlohmann::json& EmptyObject() {
  static const nlohmann::json o = nlohmann::json::object();
  return o;
}
}  // namespace

// Keeps a reference to the JSON, not a copy, so the object must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string where) : m_Object(object), m_Where(std::move(where)) {
  // Uses the member, since the parameter has already been moved from.
  if (!object.is_object()) throw HostException(m_Where + ": expected an object");
}

void JsonFields::Fail(std::string_view key, std::string_view what) const {
  throw HostException(At(key) + ": " + std::string(what));
}

void JsonFields::AllowOnly(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : m_Object.items()) {
    // An empty list matches nothing, so any member at all is then an error.
    if (std::find(known.begin(), known.end(), key) == known.end()) Fail(key, "unknown field");
  }
}

const nlohmann::json* JsonFields::Find(std::string_view key) const {
  auto it = m_Object.find(key);
  return it != m_Object.end() ? &*it : nullptr;
}

bool JsonFields::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string JsonFields::String(std::string_view key, std::string fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  if (!v->is_string()) Fail(key, "must be a string");
  return v->get<std::string>();
}

double JsonFields::Number(std::string_view key, double fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  if (!v->is_number()) Fail(key, "must be a number");
  const double d = v->get<double>();
  // JSON built in memory can hold infinity or NaN, which still count as numbers.
  if (!std::isfinite(d)) Fail(key, "must be finite");
  return d;
}

int JsonFields::Int(std::string_view key, int fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  // Goes by how the value is stored: 2 passes, while 2.0 is a floating-point value and fails.
  if (!v->is_number_integer()) Fail(key, "must be an integer");
  const auto n = v->get<int64_t>();
  // Large unsigned values must be caught before the signed test: 18446744073709551615 converts to
  // -1 as int64_t, which would pass as an ordinary int.
  if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
    Fail(key, "is out of range");
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Fail(key, "is out of range");
  return static_cast<int>(n);
}

bool JsonFields::Bool(std::string_view key, bool fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) Fail(key, "must be true or false");
  return v->get<bool>();
}

namespace {
template <size_t N>
std::array<float, N> Floats(const JsonFields& f, const nlohmann::json& v, std::string_view key) {
  // The length must match exactly: a Vec3 given [1, 2] fails instead of having its last part
  // filled in, and a colour needs its fourth number.
  if (!v.is_array() || v.size() != N) f.Fail(key, "must be an array of " + std::to_string(N) + " numbers");
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) {
    if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) f.Fail(key, "must hold finite numbers");
    out[i] = v[i].get<float>();
  }
  return out;
}
}  // namespace

Vector2 JsonFields::Vec2(std::string_view key, Vector2 fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  const auto a = Floats<2>(*this, *v, key);
  return {a[0], a[1]};
}

Vector3 JsonFields::Vec3(std::string_view key, Vector3 fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  const auto a = Floats<3>(*this, *v, key);
  return {a[0], a[1], a[2]};
}

Color JsonFields::Colour(std::string_view key, Color fallback) const {
  const auto* v = Find(key);
  if (v == nullptr) return fallback;
  const auto a = Floats<4>(*this, *v, key);
  return {a[0], a[1], a[2], a[3]};
}

std::array<float, 4> JsonFields::Vec4(std::string_view key, std::array<float, 4> fallback) const {
  const auto* v = Find(key);
  return v == nullptr ? fallback : Floats<4>(*this, *v, key);
}

// Callers can loop over the result without testing for absence; a reference to a present array
// lasts as long as the source JSON.
const nlohmann::json& JsonFields::Array(std::string_view key) const {
  const auto* v = Find(key);
  if (v == nullptr) return EmptyArray();
  if (!v->is_array()) Fail(key, "must be an array");
  return *v;
}

const nlohmann::json& JsonFields::Object(std::string_view key) const {
  const auto* v = Find(key);
  if (v == nullptr) return EmptyObject();
  if (!v->is_object()) Fail(key, "must be an object");
  return *v;
}

}  // namespace Host
