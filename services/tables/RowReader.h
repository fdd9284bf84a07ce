#pragma once
// Reading the members of one JSON row object: 32-bit integers, optional texts and
// the text-encoded integer lists some rows carry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Corvane {

struct RowReader {
  // A JSON integer within the signed 32-bit range; false (value untouched) otherwise.
  static bool ReadInt(const nlohmann::json& row, const char* key, std::int32_t& value);
  // The member as text: a string gives its content, any other value its JSON form;
  // absent when the key is missing or null.
  static std::optional<std::string> ReadText(const nlohmann::json& row, const char* key);
  // A whole piece of text as a decimal 32-bit integer ("-5" yes, "5x", "" or " 5" no).
  static bool ParseInt(std::string_view text, std::int32_t& value);
  // Pieces of text between separators, in order, empty pieces included.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // The id of a row for error messages: its "id" member as written, or "?".
  static std::string IdText(const nlohmann::json& row, const char* key = "id");
};

}  // namespace Corvane
