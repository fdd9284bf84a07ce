#pragma once
// Renders a log message object to text on the calling thread. Texts pass as they
// are, a null C string is the empty text, anything else goes through fmt or, failing
// that, through its stream output.
#include <fmt/format.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane {

template <class T>
std::string LogText(const T& message) {
  using D = std::decay_t<T>;
  if constexpr (std::is_array_v<T>) {
    return std::string(std::string_view(message));
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return message ? std::string(message) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(message));
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::to_string(message);
  } else {
    std::ostringstream out;
    out << message;
    return out.str();
  }
}

}  // namespace Corvane
