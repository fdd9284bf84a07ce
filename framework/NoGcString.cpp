#include "framework/NoGcString.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace GameMain {

NoGcString::NoGcString(int capacity) : m_capacity(capacity < 0 ? 0 : capacity) {
  str.reserve(static_cast<size_t>(m_capacity));
}

void NoGcString::Append(char value) {
  if (m_Length >= m_capacity) return;
  // The text never grows past the capacity reserved up front, so this never allocates.
  if (static_cast<size_t>(m_Length) < str.size()) {
    str[static_cast<size_t>(m_Length)] = value;
  } else {
    str.push_back(value);
  }
  ++m_Length;
  Show();
}

void NoGcString::Append(const char* value, int count) {
  if (!value || count <= 0 || count > m_capacity - m_Length) return;
  if (str.size() < static_cast<size_t>(m_Length + count)) str.resize(static_cast<size_t>(m_Length + count));
  std::memcpy(str.data() + m_Length, value, static_cast<size_t>(count));
  m_Length += count;
  Show();
}

void NoGcString::Append(const std::vector<char>& value) {
  if (value.empty()) return;
  if (value.size() > static_cast<size_t>(m_capacity)) return;
  Append(value.data(), static_cast<int>(value.size()));
}

void NoGcString::Append(std::string_view value) {
  // What does not fit is cut off.
  const size_t room = static_cast<size_t>(m_capacity - m_Length);
  const size_t n = value.size() < room ? value.size() : room;
  if (n == 0) return;
  Append(value.data(), static_cast<int>(n));
}

int NoGcString::ToCharArray(uint32_t value, std::span<char> buff, int buff_index) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>(value % 10 + '0');
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < n; ++i) buff[static_cast<size_t>(buff_index + i)] = digits[n - 1 - i];
  return n;
}

int NoGcString::ToCharArray(uint64_t value, std::span<char> buff, int buff_index) {
  char digits[20];
  int n = 0;
  do {
    digits[n++] = number[value % 10];
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < n; ++i) buff[static_cast<size_t>(buff_index + i)] = digits[n - 1 - i];
  return n;
}

void NoGcString::AppendDigits(int n) { Append(std::string_view(int_parser.data(), static_cast<size_t>(n))); }

void NoGcString::AppendSigned(int64_t value) {
  if (value < 0) {
    Append('-');
    // The magnitude of the most negative value fits an unsigned 64-bit number.
    AppendUnsigned(0 - static_cast<uint64_t>(value));
    return;
  }
  AppendUnsigned(static_cast<uint64_t>(value));
}

void NoGcString::AppendUnsigned(uint64_t value) {
  count = ToCharArray(value, int_parser, 0);
  AppendDigits(count);
}

int NoGcString::FloatMantissaSize(float f) {
  int size = 0;
  while (f - std::floor(f) > std::numeric_limits<float>::denorm_min()) {
    ++size;
    f *= 10;
  }
  return size;
}

void NoGcString::Append(float value) {
  if (std::isnan(value)) return Append(std::string_view("NaN"));
  if (std::isinf(value)) return Append(std::string_view(value > 0 ? "Infinity" : "-Infinity"));

  // A float carries about seven significant digits; more fraction digits than this
  // would only show rounding noise and overflow the scaled fraction.
  constexpr int kMaxFractionDigits = 9;
  const float magnitude = std::fabs(value);
  int k = FloatMantissaSize(magnitude);
  if (k > kMaxFractionDigits) k = kMaxFractionDigits;

  // Integer part, saturated to the 64-bit range (floats that large have no fraction).
  constexpr float kLimit = 9223372036854775808.0f;  // 2^63
  const uint64_t whole = magnitude >= kLimit ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                                             : static_cast<uint64_t>(magnitude);
  if (value < 0) Append('-');
  AppendUnsigned(whole);
  Append('.');

  // The fraction from the magnitude, so that negative values show their own digits.
  const double fraction = static_cast<double>(magnitude) - std::floor(static_cast<double>(magnitude));  // in [0, 1)
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const auto f = static_cast<uint64_t>(std::floor(fraction * kPowers[k]));
  count = ToCharArray(f, int_parser, 0);
  int digits = count;
  for (int pad = count; pad < k; ++pad) {
    Append('0');
    ++digits;
  }
  // Six or more fraction digits lose their last one.
  AppendDigits(digits >= 6 ? count - 1 : count);
}

}  // namespace GameMain
