/*
 * Converts table cells and text pieces strictly: a value of the wrong kind throws instead of being
 * coerced. SplitNonEmpty cuts a list into pieces, which ParseInt and ParseFloat can then read one
 * at a time.
 */
#include "lockstep/TableText.h"

#include <charconv>
#include <limits>

#include "framework/CorvaneException.h"

namespace Corvane::TableText {

int ReadInt(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  // A number written as 3.0 or "3" is refused too, since only JSON integers pass.
  if (it == row.end() || !it->is_number_integer())
    throw CorvaneException(std::string("Table row key ") + key);
  // Unsigned first: one above 2^63 would come back as a negative number.
  if (it->is_number_unsigned() &&
      it->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
    throw CorvaneException(std::string("Table row key ") + key);
  // After the unsigned check this mainly guards the lower bound, before the narrowing cast.
  const auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw CorvaneException(std::string("Table row key ") + key);
  return static_cast<int>(v);
}

std::string ReadString(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return {};
  if (!it->is_string()) throw CorvaneException(std::string("Table row key ") + key);
  return it->get<std::string>();
}

// The pieces are views into text, so its characters must outlive them. With '|' as separator,
// "1||2|" gives "1" and "2"; empty text gives no pieces.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

int ParseInt(std::string_view text) {
  int value = 0;
  // Leading spaces and a plus sign are refused, and an out-of-range number sets ec. The ptr test
  // rejects leftovers, as in "12x".
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size())
    throw CorvaneException("Table number " + std::string(text));
  return value;
}

float ParseFloat(std::string_view text) {
  float value = 0;
  // Reads a dot as the decimal point whatever the locale, so "1.5" parses alike everywhere.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size())
    throw CorvaneException("Table number " + std::string(text));
  return value;
}

}  // namespace Corvane::TableText
