/*
 * Checks static helpers for saturating arithmetic, rounding, dates, bytes, text, sorting and
 * paging by calling them with fixed inputs and comparing the results. The tests share no fixture,
 * so each can be read and changed alone. The one setting that a test changes in the helpers is the
 * binary path, which the text test overrides as its last step. Table-driven loops stream the input
 * into the expectation, so a failure names the case that broke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ArgumentNullException.h"
#include "framework/MathUtils.h"

using namespace Corvane;
using namespace std::chrono;

// A sum that leaves the type's range sticks to the nearer end of that range. A third argument
// replaces the upper end with a cap, and sums below the cap pass through unchanged.
TEST(MathUtils, AdditionSaturatesInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(MathUtils::Addition(kMax, 1), kMax);
  EXPECT_EQ(MathUtils::Addition(-1, 0), -1);
  EXPECT_EQ(MathUtils::Addition(-2, 0), -2);
  EXPECT_EQ(MathUtils::Addition(kMin, -1), kMin);
  EXPECT_EQ(MathUtils::Addition(5, -7), -2);
  // The sum is 2^63, one more than int64_t holds. A plain signed addition would overflow here,
  // which is undefined behaviour, so the helper has to settle the result without relying on a
  // wrapped value.
  EXPECT_EQ(MathUtils::Addition(int64_t{1} << 62, int64_t{1} << 62), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(MathUtils::Addition<int16_t>(32000, 1000), 32767);
  // 200 + 100 is 300 after promotion to int; narrowed back to uint8_t it would become 44, so the
  // limit must be applied before the conversion.
  EXPECT_EQ(MathUtils::Addition<uint8_t>(200, 100), 255);
  EXPECT_EQ(MathUtils::Addition<uint8_t>(200, 100, 250), 250);
  EXPECT_EQ(MathUtils::Addition<uint8_t>(20, 10, 250), 30);
  EXPECT_EQ(MathUtils::Addition(10, 5, 12), 12);
  // The raw sum overflows int32_t as well as passing the cap, and the cap still wins: the result
  // is 100, not kMax.
  EXPECT_EQ(MathUtils::Addition(kMax, kMax, 100), 100);
  EXPECT_EQ(MathUtils::Addition(-10, 3, 100), -7);
  // Ordinary float addition would give infinity here; the expected result is the largest finite
  // value.
  EXPECT_EQ(MathUtils::Addition(std::numeric_limits<float>::max(), std::numeric_limits<float>::max()),
            std::numeric_limits<float>::max());
  // For floating types the lower end is lowest(), the negative of max(); min() would be the
  // smallest positive normal number.
  EXPECT_EQ(MathUtils::Addition(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()),
            std::numeric_limits<double>::lowest());
  EXPECT_DOUBLE_EQ(MathUtils::Addition(-2.5, 1.0), -1.5);
  EXPECT_FLOAT_EQ(MathUtils::Addition(1.5f, 2.0f, 3.0f), 3.0f);
}

// The floor is 0 when no minimum is passed, even for signed types, so 3 - 5 gives 0. Callers that
// want a negative result must pass a minimum below it.
TEST(MathUtils, SubtractionStopsAtZeroOrTheGivenMinimum) {
  EXPECT_EQ(MathUtils::Subtraction(3, 5), 0);
  EXPECT_EQ(MathUtils::Subtraction(3, 5, -10), -2);
  // 3 - 50 is -47, which lies under the minimum of -10, so the minimum is returned.
  EXPECT_EQ(MathUtils::Subtraction(3, 50, -10), -10);
  EXPECT_EQ(MathUtils::Subtraction(9, 5), 4);
  // Subtracting the most negative value is an addition in effect: 5 + 2147483648 passes the top of
  // int32_t, so the upper end needs a guard as well as the floor.
  EXPECT_EQ(MathUtils::Subtraction(5, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MathUtils::Subtraction<uint8_t>(3, 5), 0);
  EXPECT_EQ(MathUtils::Subtraction<uint8_t>(3, 5, 1), 1);
  // -32000 - 1000 is -33000, below what int16_t holds, so the result stops at the given minimum of
  // -32768.
  EXPECT_EQ(MathUtils::Subtraction<int16_t>(-32000, 1000, std::numeric_limits<int16_t>::min()), -32768);
  EXPECT_FLOAT_EQ(MathUtils::Subtraction(1.0f, 2.5f), 0.0f);
  EXPECT_DOUBLE_EQ(MathUtils::Subtraction(1.0, 2.5, -1.0), -1.0);
}

// The callback receives the new value on success, and the last argument reports how much was
// applied: the full operand on success, 0 on refusal. Unlike the saturating helpers, these refuse
// an operation that does not fit instead of shortening it.
TEST(MathUtils, TryAddAndTrySubReportSuccessThroughTheCallback) {
  // The amount starts at a value that no call below produces, so the check for 0 proves that a
  // refused call writes to it.
  uint32_t result = 0, amount = 99;
  auto keep = [&](uint32_t v) { result = v; };
  EXPECT_FALSE(MathUtils::TrySub(3u, 5u, keep, amount));
  EXPECT_EQ(amount, 0u);
  EXPECT_EQ(result, 0u);
  EXPECT_TRUE(MathUtils::TrySub(5u, 3u, keep, amount));
  EXPECT_EQ(result, 2u);
  EXPECT_EQ(amount, 3u);
  EXPECT_FALSE(MathUtils::TryAdd(4294967295u, 1u, keep, amount));
  EXPECT_EQ(amount, 0u);
  // The amount argument may be left out when the caller needs just the callback and the returned
  // flag.
  EXPECT_TRUE(MathUtils::TryAdd(1u, 2u, keep));
  EXPECT_EQ(result, 3u);

  // Narrow operands are promoted to int in C++, so 65535 + 1 does not wrap during the addition
  // itself. The range check has to be made against uint16_t, which the refused and the accepted
  // call probe on both sides of 65535.
  uint16_t small = 0, increment = 7;
  EXPECT_FALSE(MathUtils::TryAdd(uint16_t{65535}, uint16_t{1}, [&](uint16_t v) { small = v; }, increment));
  EXPECT_EQ(increment, 0);
  EXPECT_TRUE(MathUtils::TryAdd(uint16_t{65534}, uint16_t{1}, [&](uint16_t v) { small = v; }, increment));
  EXPECT_EQ(small, 65535);
  uint16_t decrement = 0;
  // The callback takes uint32_t while the operands are uint16_t, so a callback with a wider
  // parameter is accepted too.
  EXPECT_TRUE(MathUtils::TrySub(uint16_t{9}, uint16_t{4}, keep, decrement));
  EXPECT_EQ(result, 5u);
  EXPECT_EQ(decrement, 4);
}

// Halves move away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Adding 0.5 and flooring would
// turn -2.5 into -2, and rounding to even would turn 2.5 into 2.
TEST(MathUtils, RoundingTakesHalvesAwayFromZeroForBothSigns) {
  const std::pair<double, int> wholes[] = {{2.5, 3}, {-2.5, -3}, {-2.6, -3}, {-2.4, -2}, {-3.0, -3}, {0.49, 0}};
  for (const auto& [value, expected] : wholes) EXPECT_EQ(MathUtils::RoundCustom(value), expected) << value;
  // 1.25 is exactly representable in binary, so this is a true half at one decimal and tests the
  // rule rather than a representation error.
  EXPECT_DOUBLE_EQ(MathUtils::RoundCustom(1.25, 1), 1.3);
  EXPECT_DOUBLE_EQ(MathUtils::RoundCustom(-1.25, 1), -1.3);
  EXPECT_DOUBLE_EQ(MathUtils::RoundCustom(123.456, 2), 123.46);
  EXPECT_THROW(MathUtils::RoundCustom(1.0, 16), std::out_of_range);
  // The form without a digit count returns a whole number, and 3e9 lies above the int32_t maximum
  // of 2147483647. It raises an error instead of saturating as Addition does, and NaN takes the
  // same path.
  EXPECT_THROW(MathUtils::RoundCustom(3e9), std::overflow_error);
  EXPECT_THROW(MathUtils::RoundCustom(std::nan("")), std::overflow_error);
}

// Maps a value linearly from one range to another: (15 - 10) / (20 - 10) * 100 is 50. Inputs
// outside the source range are held at the ends of the target range.
TEST(MathUtils, ReMap) {
  EXPECT_FLOAT_EQ(MathUtils::ReMap_F(15, 10, 20, 0, 100), 50);
  EXPECT_FLOAT_EQ(MathUtils::ReMap_F(5, 10, 20, 0, 100), 0);
  EXPECT_FLOAT_EQ(MathUtils::ReMap_F(25, 10, 20, 0, 100), 100);
}

namespace {
// Goes through sys_days, so the result is midnight of that day with no time zone applied.
MathUtils::DateTime Date(int y, unsigned m, unsigned d) {
  return MathUtils::DateTime{sys_days{year{y} / month{m} / day{d}}};
}
}  // namespace

// The cases number weeks from Monday, with 1 January in week 1. In 2025 that day is a Wednesday,
// so week 1 is short and Monday the 6th already opens week 2.
TEST(MathUtils, WeekOfYear) {
  const std::tuple<int, unsigned, unsigned, int> cases[] = {
      {2025, 12, 31, 1},   // a Wednesday whose Saturday is in January
      {2025, 1, 1, 1},     // Wednesday 1 January
      {2025, 1, 6, 2},     // the next Monday
      {2023, 1, 1, 1},     // a Sunday
      {2023, 1, 2, 2},     // Monday after it
      {2024, 12, 28, 52},  // a Saturday
  };
  for (const auto& [y, m, d, week] : cases) EXPECT_EQ(MathUtils::ToWeekOfYear(Date(y, m, d)), week) << y << m << d;
}

TEST(MathUtils, DatesAroundTheUnixEpoch) {
  EXPECT_EQ(MathUtils::UnixEpochDateTime.time_since_epoch().count(), 0);
  EXPECT_EQ(MathUtils::GetUnixEpochTimeSpan(Date(1970, 1, 2)), hours(24));
  EXPECT_EQ(MathUtils::ToTimeFromUnixEpoch(hours(48)), Date(1970, 1, 3));
  EXPECT_EQ(MathUtils::DiffDate(Date(2000, 1, 2), Date(2000, 1, 1)), hours(24));
  // The constant has a finer resolution than a day, so it is floored to whole days before it can
  // be split into year, month and day.
  EXPECT_EQ(year_month_day{floor<days>(MathUtils::SqlMinDate)}, year{1753} / January / 1);
  // The tick constant is the epoch's distance from 0001-01-01.
  const auto fromYearOne = sys_days{year{1970} / 1 / 1} - sys_days{year{1} / 1 / 1};
  // The distance is 719162 days in the proleptic Gregorian calendar that std::chrono uses, or
  // 62135596800 seconds, converted here to the helper's tick unit.
  EXPECT_EQ(duration_cast<MathUtils::Ticks>(fromYearOne).count(), MathUtils::UnixEpoch);
  EXPECT_GT(MathUtils::UnixEpochTimeSpan().count(), 0);
}

// Characters are split with the high byte first: U+4E2D becomes 4E 2D. A character that fits in
// one byte yields a single byte, so the length of the result varies.
TEST(MathUtils, BytesAndCharacters) {
  EXPECT_EQ(MathUtils::CharToByte(u'A'), std::vector<uint8_t>{0x41});
  EXPECT_EQ(MathUtils::CharToByte(u'\u4E2D'), (std::vector<uint8_t>{0x4E, 0x2D}));
  const std::vector<uint8_t> pair{0x4E, 0x2D};
  EXPECT_EQ(MathUtils::ByteToChar(pair, 0), u'\u4E2D');
  // An array of exactly one byte is read as a one-byte character. In a longer array two bytes must
  // be available from the index, which is why index 1 of the pair is refused below.
  EXPECT_EQ(MathUtils::ByteToChar(std::vector<uint8_t>{0x41}, 0), u'A');
  EXPECT_THROW(MathUtils::ByteToChar({}, 0), std::out_of_range);
  EXPECT_THROW(MathUtils::ByteToChar(pair, 2), std::out_of_range);
  EXPECT_THROW(MathUtils::ByteToChar(pair, 1), std::out_of_range);

  const std::vector<uint8_t> a{1, 2}, b{3};
  EXPECT_EQ(MathUtils::Join({a, b}), (std::vector<uint8_t>{1, 2, 3}));
  const std::vector<uint8_t> hay{1, 2, 3, 1, 2, 3};
  const std::vector<uint8_t> needle{2, 3};
  EXPECT_EQ(MathUtils::IndexOf(hay, needle), 1);
  // The search starts at index 2 and the end bound is exclusive: the needle occupies indexes 4 and
  // 5, which just fits under 6.
  EXPECT_EQ(MathUtils::IndexOf(hay, 2, 6, needle), 4);
  EXPECT_EQ(MathUtils::IndexOf(hay, 2, 5, needle), -1);  // the end bound cuts the match
  // An end bound past the data is cut to its size, and an empty needle, tested next, counts as not
  // found rather than as a match at 0.
  EXPECT_EQ(MathUtils::IndexOf(hay, 0, 100, std::vector<uint8_t>{3, 1}), 2);
  EXPECT_EQ(MathUtils::IndexOf(hay, std::vector<uint8_t>{}), -1);
  EXPECT_EQ(MathUtils::ToHex(std::vector<uint8_t>{0x0A, 0xFF}), "0aff");
  // The extra arguments are a start offset and a byte count, so one byte from offset 1 gives two
  // hex digits.
  EXPECT_EQ(MathUtils::ToHex(std::vector<uint8_t>{0x0A, 0xFF}, 1, 1), "ff");
}

// Missing text is handled differently per helper: IsEquals treats two missing values as equal,
// StartsWith throws, and the pattern helpers return false. The flag on the comparing helpers turns
// on case-insensitive matching.
TEST(MathUtils, TextTests) {
  EXPECT_TRUE(MathUtils::IsEquals(std::nullopt, std::nullopt, false));
  EXPECT_FALSE(MathUtils::IsEquals("a", std::nullopt, true));
  EXPECT_TRUE(MathUtils::IsEquals("Abc", "aBC", true));
  EXPECT_FALSE(MathUtils::IsEquals("Abc", "aBC", false));
  EXPECT_TRUE(MathUtils::StartsWith("Hello", "HE", true));
  EXPECT_FALSE(MathUtils::StartsWith("Hello", "HE", false));
  EXPECT_THROW(MathUtils::StartsWith(std::nullopt, "x", false), ArgumentNullException);
  EXPECT_TRUE(MathUtils::IsEmpty(std::nullopt));
  EXPECT_TRUE(MathUtils::IsEmpty(""));
  EXPECT_FALSE(MathUtils::IsEmpty("x"));

  EXPECT_TRUE(MathUtils::IsNullOrDbNull(std::any()));
  EXPECT_TRUE(MathUtils::IsNullOrDbNull(std::any(std::string())));
  EXPECT_TRUE(MathUtils::IsNullOrDbNull(std::any(std::monostate())));
  EXPECT_FALSE(MathUtils::IsNullOrDbNull(std::any(5)));
  // any_cast throws when the stored type differs, so this checks that the default is held as
  // exactly that type as well as its value.
  EXPECT_EQ(std::any_cast<int>(MathUtils::ToDefaultValue<int>()), 0);
  EXPECT_EQ(std::any_cast<std::string>(MathUtils::ToDefaultValue<std::string>()), "");

  // The pattern comes first and may match anywhere inside the text; it need not cover the whole of
  // it.
  EXPECT_TRUE(MathUtils::IsMach("b+", "abbbc"));
  EXPECT_FALSE(MathUtils::IsMach(std::nullopt, "abc"));
  EXPECT_FALSE(MathUtils::IsMach("a", std::nullopt));
  const std::pair<const char*, bool> names[] = {
      {"a1", true}, {"_x", true}, {"Name_2", true}, {"1a", false}, {"123", false}, {"a-b", false}, {"", false}};
  for (const auto& [name, expected] : names) EXPECT_EQ(MathUtils::IsMachVarName(name), expected) << name;
  EXPECT_FALSE(MathUtils::IsMachVarName(std::nullopt));

  EXPECT_FALSE(MathUtils::RuntimePath().empty());
  // This must run before the setter below: until a binary path is set, the getter falls back to
  // the runtime path.
  EXPECT_EQ(MathUtils::RuntimeBinPath(), MathUtils::RuntimePath());
  MathUtils::RuntimeBinPath("/opt/bin/");
  EXPECT_EQ(MathUtils::RuntimeBinPath(), "/opt/bin/");
}

TEST(MathUtils, SortingAndInsertion) {
  // A comparison returns a negative, zero or positive number, like strcmp, not a bool as the
  // standard algorithms expect.
  const MathUtils::Comparison<int> ascending = [](const int& a, const int& b) { return a < b ? -1 : (a > b ? 1 : 0); };
  std::vector<int> list;
  // InsertSort needs a list that is already in order and keeps it so: 5, then 1 5, then 1 4 5,
  // then 1 1 4 5, then 1 1 3 4 5.
  for (int v : {5, 1, 4, 1, 3}) MathUtils::InsertSort(list, v, ascending);
  EXPECT_EQ(list, (std::vector<int>{1, 1, 3, 4, 5}));

  // Equal keys go after the ones already there.
  using Item = std::pair<int, char>;
  const MathUtils::Comparison<Item> byKey = [](const Item& a, const Item& b) { return a.first - b.first; };
  std::vector<Item> items{{1, 'a'}, {2, 'b'}};
  MathUtils::InsertSort(items, Item{1, 'c'}, byKey);
  EXPECT_EQ(items[1].second, 'c');

  // A fixed seed gives the same lists on each run, so a failing size can be reproduced. The
  // arithmetic is unsigned, where wrapping is well defined.
  uint32_t seed = 7;
  for (int size : {0, 1, 2, 3, 10, 257}) {
    std::vector<int> values;
    for (int i = 0; i < size; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // The top 12 bits reduced modulo 50 leave 50 possible values, so the list of 257 must
      // contain duplicates, which partitioning has to cope with.
      values.push_back(static_cast<int>(seed >> 20) % 50);
    }
    auto expected = values;
    std::sort(expected.begin(), expected.end());
    // The list is sorted in place and returned by reference; comparing addresses shows that no
    // copy comes back.
    EXPECT_EQ(&MathUtils::QuickSort(values, ascending), &values);
    EXPECT_EQ(values, expected) << size;
  }
  std::vector<int> sorted(10000);
  // A fully reversed list is a classic bad case for quicksort with an end element as pivot, where
  // recursion can grow as deep as the list is long.
  for (int i = 0; i < 10000; ++i) sorted[static_cast<size_t>(i)] = 10000 - i;
  MathUtils::QuickSort(sorted, ascending);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  std::vector<int> pair{2, 1};
  // Both bounds are inclusive: 0 and 1 cover the two elements.
  MathUtils::DoQuickSort(pair, 0, 1, ascending);
  EXPECT_EQ(pair, (std::vector<int>{1, 2}));
}

// Pages are numbered from 1. With 45 records and 20 per page, page 3 starts at index 40 and holds
// the last five, and the page count rounds up to 3.
TEST(MathUtils, Paging) {
  std::vector<int> list(45);
  for (int i = 0; i < 45; ++i) list[static_cast<size_t>(i)] = i;
  int pageCount = 0, recordCount = 0;
  auto page = MathUtils::GetPaging(list, 3, 20, pageCount, recordCount);
  EXPECT_EQ(page, (std::vector<int>{40, 41, 42, 43, 44}));
  EXPECT_EQ(pageCount, 3);
  EXPECT_EQ(recordCount, 45);
  EXPECT_TRUE(MathUtils::GetPaging(list, 4, 20, pageCount, recordCount).empty());
  // Out-of-range arguments are replaced rather than refused: a page size of 0 becomes 20, and a
  // page number below 1 becomes the first page.
  EXPECT_EQ(MathUtils::GetPaging(list, 0, 0, pageCount, recordCount).size(), 20u);
  EXPECT_EQ(MathUtils::GetPaging(list, -5, 20, pageCount, recordCount).front(), 0);
  EXPECT_TRUE(MathUtils::GetPaging(std::vector<int>{}, 1, 10, pageCount, recordCount).empty());
  // An empty list still reports one page, so callers cannot use the page count to detect that
  // there is no data.
  EXPECT_EQ(pageCount, 1);
  EXPECT_EQ(recordCount, 0);
}
