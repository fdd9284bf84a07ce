#pragma once
// Objects to JSON text or UTF-8 bytes and back. A type takes part through
// nlohmann's to_json / from_json (or its NLOHMANN_DEFINE_TYPE macros) for
// nlohmann::json; a type whose functions take nlohmann::ordered_json keeps its
// member order when the JSON type is given: JsonSerialize_String<ordered_json>(obj).
// Any reading failure
// is raised as CorvaneException "JsonDeserialize type: " + the error's text.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

class JsonUtils {
 public:
  JsonUtils() = delete;

  template <class Json = nlohmann::json, class T>
  static std::vector<uint8_t> JsonSerialize(const T& obj) {
    const std::string text = JsonSerialize_String<Json>(obj);
    return std::vector<uint8_t>(text.begin(), text.end());
  }

  // Compact text, no indentation.
  template <class Json = nlohmann::json, class T>
  static std::string JsonSerialize_String(const T& obj) {
    return Json(obj).dump();
  }

  template <class T, class Json = nlohmann::json>
  static T JsonDeserialize(std::span<const uint8_t> data) {
    return JsonDeserialize_String<T, Json>(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  }

  template <class T, class Json = nlohmann::json>
  static T JsonDeserialize_String(std::string_view data) {
    try {
      return Json::parse(data.begin(), data.end()).template get<T>();
    } catch (const std::exception& e) {
      ThrowReadFailure(e);
    }
  }

 private:
  [[noreturn]] static void ThrowReadFailure(const std::exception& cause);
};

}  // namespace Corvane
