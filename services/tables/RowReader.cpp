/*
 * Converts JSON members and text pieces to row values. Failures come back as false or an empty
 * optional, leaving the row to decide whether it can do without the value.
 */
#include "services/tables/RowReader.h"

#include <charconv>
#include <limits>

namespace Corvane {

bool RowReader::ReadInt(const nlohmann::json& row, const char* key, std::int32_t& value) {
  if (!row.is_object()) return false;
  auto it = row.find(key);
  if (it == row.end()) return false;
  // Tested first because is_number_integer is also true for unsigned numbers: 18446744073709551615
  // read as int64 would become -1 and pass the range check.
  if (it->is_number_unsigned()) {
    auto v = it->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    value = static_cast<std::int32_t>(v);
    return true;
  }
  if (it->is_number_integer()) {
    auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
  }
  return false;
}

std::optional<std::string> RowReader::ReadText(const nlohmann::json& row, const char* key) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // A bare number 12 becomes "12", so a list of one item may be written without quotes.
  return it->dump();
}

bool RowReader::ParseInt(std::string_view text, std::int32_t& value) {
  if (text.empty()) return false;
  std::int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
  // Overflow sets ec, and trailing characters leave end short of the text's end; value is written
  // only after both checks.
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

// The pieces are views into text, so its storage must outlive them. "a|" gives "a" and "", and
// empty text gives one empty piece.
std::vector<std::string_view> RowReader::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string RowReader::IdText(const nlohmann::json& row, const char* key) {
  if (row.is_object()) {
    auto it = row.find(key);
    if (it != row.end()) return it->is_string() ? it->get<std::string>() : it->dump();
  }
  return "?";
}

}  // namespace Corvane
