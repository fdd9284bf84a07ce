#pragma once
// Helpers the services' fuzz targets share: the exact value of a JSON integer.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace FuzzJson {

// The member's value when it is a JSON integer that a signed 32-bit field holds
// exactly; none for anything else (a fraction, text, a number out of range).
template <class Json>
std::optional<std::int32_t> Int32(const Json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto v = it->template get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (it->is_number_integer()) {
    const auto v = it->template get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  return std::nullopt;
}

}  // namespace FuzzJson
