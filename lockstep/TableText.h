#pragma once
// Reading the text-encoded lists of the lockstep tables' rows.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Corvane::TableText {

// The member as an int; throws CorvaneException naming the key when it is not one.
int ReadInt(const nlohmann::json& row, const char* key);
// The member as text (empty when it is missing or null).
std::string ReadString(const nlohmann::json& row, const char* key);
// Pieces between separators, empty pieces skipped.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);
// A whole piece as a decimal integer or a float; throws CorvaneException otherwise.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace Corvane::TableText
