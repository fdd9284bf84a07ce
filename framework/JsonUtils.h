#pragma once
// Objects to JSON text or UTF-8 bytes and back. A type takes part through
// nlohmann's to_json / from_json (or its NLOHMANN_DEFINE_TYPE macros) for
// nlohmann::json; a type whose functions take nlohmann::ordered_json keeps its
// member order when the JSON type is given: JsonSerialize_String<ordered_json>(obj).
// Reading into a type refuses numbers with a fraction or exponent beyond the 32-bit
// integer range (see CheckNumbers). Any reading failure
// is raised as CorvaneException "JsonDeserialize type: " + the error's text.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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
      Json value = Json::parse(data.begin(), data.end());
      if constexpr (!std::is_same_v<T, Json>) CheckNumbers(value);
      return value.template get<T>();
    } catch (const std::exception& e) {
      ThrowReadFailure(e);
    }
  }

 private:
  // The JSON library turns a number with a fraction or exponent into an integer
  // field by a plain cast, which is undefined outside the field's range. Such
  // numbers are therefore refused beyond the 32-bit integer range, which every
  // file read here stays well inside.
  template <class Json>
  static void CheckNumbers(const Json& value) {
    std::vector<const Json*> pending{&value};
    while (!pending.empty()) {
      const Json* node = pending.back();
      pending.pop_back();
      if (node->is_number_float()) {
        const double number = node->template get<double>();
        if (!(number > -2147483649.0 && number < 2147483648.0)) {
          throw std::out_of_range("JSON number out of range: " + node->dump());
        }
      } else if (node->is_structured()) {
        for (const auto& child : *node) pending.push_back(&child);
      }
    }
  }

  [[noreturn]] static void ThrowReadFailure(const std::exception& cause);
};

}  // namespace Corvane
