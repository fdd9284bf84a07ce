#pragma once
// A toolbox of small operations: clamped arithmetic, rounding, remapping, dates and
// weeks, byte and text helpers, regular-expression tests, sorting and paging.
//
// Date-times are civil times (the zone is not part of the value) counted in ticks
// of 100 ns; Now is the local civil time.
#include <any>
#include <variant>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane {

class MathUtils {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;
  using TimeSpan = Ticks;
  // A text that may be missing.
  using OptionalText = std::optional<std::string_view>;
  template <class T>
  using Comparison = std::function<int(const T&, const T&)>;

  static constexpr int ZeroNum = 0;
  static constexpr float OneNub = 1.0f;
  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr int64_t UnixEpoch = 621355968000000000LL;
  static const DateTime SqlMinDate;
  static const DateTime UnixEpochDateTime;

  MathUtils() = delete;

  // Clamped arithmetic. Integer sums and differences saturate at the type's range
  // instead of wrapping; floating-point sums that overflow become the largest finite
  // value of their sign.
  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  static T Addition(T value, T addValue) {
    return SaturatingAdd(value, addValue);
  }
  // The sum, but never above maxValue.
  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  static T Addition(T value, T addValue, T maxValue) {
    const T sum = SaturatingAdd(value, addValue);
    return sum > maxValue ? maxValue : sum;
  }
  // The difference, but never below 0.
  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  static T Subtraction(T value, T subValue) {
    return Subtraction(value, subValue, T{0});
  }
  // The difference, but never below minValue.
  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  static T Subtraction(T value, T subValue, T minValue) {
    const T difference = SaturatingSub(value, subValue);
    return difference < minValue ? minValue : difference;
  }

  // Overflow-tested unsigned arithmetic: on success calls success with the result
  // and reports the amount applied; on overflow returns false and reports 0.
  static bool TryAdd(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success, uint32_t& increment);
  static bool TryAdd(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success);
  static bool TryAdd(uint16_t a, uint16_t b, const std::function<void(uint16_t)>& success, uint16_t& increment);
  static bool TryAdd(uint16_t a, uint16_t b, const std::function<void(uint16_t)>& success);
  static bool TrySub(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success, uint32_t& decrement);
  static bool TrySub(uint32_t a, uint32_t b, const std::function<void(uint32_t)>& success);
  static bool TrySub(uint16_t a, uint16_t b, const std::function<void(uint32_t)>& success, uint16_t& decrement);
  static bool TrySub(uint16_t a, uint16_t b, const std::function<void(uint32_t)>& success);

  // Rounded to decimals places (0 to 15), halves away from zero for either sign.
  static double RoundCustom(double value, int decimals);
  // Rounded to a whole number; std::overflow_error outside the int range or for NaN.
  static int RoundCustom(double value);
  static float ReMap_F(float fdata, float real1, float real2, float dest1, float dest2);

  static DateTime Now();
  static TimeSpan UnixEpochTimeSpan();
  static TimeSpan GetUnixEpochTimeSpan(DateTime date) { return date - UnixEpochDateTime; }
  static DateTime ToTimeFromUnixEpoch(TimeSpan ts) { return UnixEpochDateTime + ts; }
  static TimeSpan DiffDate(DateTime date) { return Now() - date; }
  static TimeSpan DiffDate(DateTime date1, DateTime date2) { return date1 - date2; }
  static int WeekOfYear() { return ToWeekOfYear(Now()); }
  // Weeks begin on Monday and week 1 holds 1 January.
  static int ToWeekOfYear(DateTime date);

  // Two bytes, high first, when the high byte is not 0; else the low byte alone.
  static std::vector<uint8_t> CharToByte(char16_t c);
  static char16_t ByteToChar(std::span<const uint8_t> bytes, int startIndex);
  static std::vector<uint8_t> Join(std::initializer_list<std::span<const uint8_t>> args);
  static int IndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> pattern);
  // length is an end position, not a count; -1 when the pattern does not occur.
  static int IndexOf(std::span<const uint8_t> bytes, int offset, int length, std::span<const uint8_t> pattern);
  // Two lower-case hexadecimal digits per byte.
  static std::string ToHex(std::span<const uint8_t> bytes);
  static std::string ToHex(std::span<const uint8_t> bytes, int offset, int count);

  // Case folding is ASCII only.
  static bool IsEquals(OptionalText a, OptionalText b, bool ignoreCase);
  static bool StartsWith(OptionalText a, OptionalText b, bool ignoreCase);
  static bool IsEmpty(OptionalText value) { return !value || value->empty(); }
  // Nothing, an empty or missing text, or a bare std::monostate.
  static bool IsNullOrDbNull(const std::any& value);
  // Texts and pointers default to the empty text, everything else to its zero value.
  template <class T>
  static std::any ToDefaultValue() {
    if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::string> || !std::is_default_constructible_v<T>) {
      return std::string();
    } else {
      return T{};
    }
  }

  // Whether the pattern matches anywhere in value; false when either is missing.
  static bool IsMach(OptionalText pattern, OptionalText value);
  // Whether the whole value is a variable name: a letter or underscore, then letters,
  // digits or underscores.
  static bool IsMachVarName(OptionalText value);

  static std::string RuntimePath();
  static std::string RuntimeBinPath();
  static void RuntimeBinPath(std::string value);

  // Inserts item after every element that compares less than or equal to it.
  template <class T>
  static void InsertSort(std::vector<T>& list, T item, const Comparison<T>& comparison) {
    size_t low = 0, high = list.size();
    while (low < high) {
      const size_t mid = low + (high - low) / 2;
      if (comparison(list[mid], item) <= 0) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(low), std::move(item));
  }

  template <class T>
  static std::vector<T>& QuickSort(std::vector<T>& list, const Comparison<T>& comparison) {
    DoQuickSort(list, 0, static_cast<int>(list.size()) - 1, comparison);
    return list;
  }

  template <class T>
  static void DoQuickSort(std::vector<T>& list, int low, int high, const Comparison<T>& comparison) {
    if (low < 0 || high >= static_cast<int>(list.size())) {
      if (high < 0 || low >= high) return;
      throw std::out_of_range("DoQuickSort: range outside the list");
    }
    // Recurses into the smaller side and loops on the larger, so the depth stays
    // logarithmic whatever the input.
    while (high >= 0 && low < high) {
      if (high - low == 1) {
        if (comparison(list[low], list[high]) > 0) QuickSwap(list, low, high);
        return;
      }
      QuickSwap(list, (low + high) / 2, low);
      int i = low + 1, j = high;
      for (;;) {
        while (i <= j && comparison(list[i], list[low]) <= 0) ++i;
        while (j >= 0 && comparison(list[j], list[low]) > 0) --j;
        if (i >= j) break;
        QuickSwap(list, i, j);
      }
      QuickSwap(list, low, j);
      if (j - low < high - j) {
        if (j - 1 > low) DoQuickSort(list, low, j - 1, comparison);
        low = j + 1;
      } else {
        if (high > j + 1) DoQuickSort(list, j + 1, high, comparison);
        high = j - 1;
      }
    }
  }

  template <class T>
  static void QuickSwap(std::vector<T>& list, int low, int high) {
    std::swap(list.at(static_cast<size_t>(low)), list.at(static_cast<size_t>(high)));
  }

  // Page pageIndex (from 1; below 2 means 1) of pageSize items (20 when 0 or less).
  template <class T>
  static std::vector<T> GetPaging(const std::vector<T>& list, int pageIndex, int pageSize, int& pageCount,
                                  int& recordCount) {
    const int64_t n = static_cast<int64_t>(list.size());
    const int64_t size = pageSize > 0 ? pageSize : 20;
    recordCount = static_cast<int>(n);
    pageCount = static_cast<int>(std::max<int64_t>(1, (n + size - 1) / size));
    const int64_t page = pageIndex >= 2 ? pageIndex : 1;
    const int64_t start = size * (page - 1);
    const int64_t end = std::min(size * page, n);
    if (start >= n) return {};
    return std::vector<T>(list.begin() + start, list.begin() + end);
  }

 private:
  template <class T>
  static T SaturatingAdd(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      const T sum = a + b;
      if (sum > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
      if (sum < std::numeric_limits<T>::lowest()) return std::numeric_limits<T>::lowest();
      return sum;
    } else {
      T sum;
      if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
      return sum;
    }
  }
  template <class T>
  static T SaturatingSub(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      const T difference = a - b;
      if (difference > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
      if (difference < std::numeric_limits<T>::lowest()) return std::numeric_limits<T>::lowest();
      return difference;
    } else {
      T difference;
      if (__builtin_sub_overflow(a, b, &difference)) {
        return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
      }
      return difference;
    }
  }
};

}  // namespace Corvane
