/*
 * Pins down the byte layouts and texts made by BufferUtils and the fixed-capacity text builder
 * NoGcString. Numbers go out with the low byte first, and texts get a four-byte length in front,
 * so expected arrays are spelled out byte by byte. The NoGcString tests use small capacities to
 * reach the limit, then larger ones to check the number formats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/BufferUtils.h"
#include "framework/NoGcString.h"

using namespace Corvane;
using Bytes = std::vector<uint8_t>;

TEST(BufferUtils, WritesLittleEndianAtTheOffset) {
  // The 0xAA filler shows which bytes a write leaves alone.
  Bytes bytes(5, 0xAA);
  // 258 is 0x0102, so 02 and 01 come first, then two zero bytes up to the end of the array.
  BufferUtils::WriteTo(bytes, 1, 258u);
  EXPECT_EQ(bytes, (Bytes{0xAA, 0x02, 0x01, 0x00, 0x00}));
  BufferUtils::WriteTo(bytes, 0, -1);
  EXPECT_EQ(bytes, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
  BufferUtils::WriteTo(bytes, 3, static_cast<int16_t>(-2));
  EXPECT_EQ(bytes, (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0xFF}));
  // The casts choose the width written: two bytes here, one byte on the next line.
  BufferUtils::WriteTo(bytes, 0, static_cast<uint16_t>(0x1234));
  BufferUtils::WriteTo(bytes, 2, static_cast<uint8_t>(9));
  EXPECT_EQ(bytes, (Bytes{0x34, 0x12, 0x09, 0xFE, 0xFF}));
}

TEST(BufferUtils, AWriteRunningOffTheEndKeepsTheBytesBeforeIt) {
  Bytes bytes(3, 0);
  // Bytes are stored one at a time, low byte first: 01 and 02 fit at offsets 1 and 2, and the
  // third one throws. A caller that catches the error is left with a partly changed array.
  EXPECT_THROW(BufferUtils::WriteTo(bytes, 1, 0x04030201u), std::out_of_range);
  EXPECT_EQ(bytes, (Bytes{0, 0x01, 0x02}));
  EXPECT_THROW(BufferUtils::WriteTo(bytes, -1, static_cast<uint8_t>(1)), std::out_of_range);
}

TEST(BufferUtils, BuildsArraysFromValues) {
  EXPECT_EQ(BufferUtils::GetBytes(static_cast<int16_t>(-2)), (Bytes{0xFE, 0xFF}));
  EXPECT_EQ(BufferUtils::GetBytes(0x01020304), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(BufferUtils::GetBytes(static_cast<uint64_t>(1) << 56), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(BufferUtils::GetBytes(true), Bytes{1});
  EXPECT_EQ(BufferUtils::GetBytes(false), Bytes{0});
  // A char16_t gives one byte: 300 is 0x012C, and just the low 0x2C is kept.
  EXPECT_EQ(BufferUtils::GetBytes(static_cast<char16_t>(300)), Bytes{0x2C});
  EXPECT_EQ(BufferUtils::GetBytes("ab"), (Bytes{2, 0, 0, 0, 'a', 'b'}));
  EXPECT_EQ(BufferUtils::GetBytes(""), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(BufferUtils::GetBytes(std::string("é")), (Bytes{2, 0, 0, 0, 0xC3, 0xA9}));  // bytes, not characters
  // Four bytes of length plus 19 bytes of text; the text itself is not compared.
  EXPECT_EQ(BufferUtils::GetBytes(std::chrono::system_clock::time_point{}).size(), 4u + 19u);
  EXPECT_EQ(BufferUtils::AppendHeadBytes(Bytes{7}), (Bytes{1, 0, 0, 0, 7}));
}

TEST(BufferUtils, CopiesJoinsAndRanges) {
  const Bytes a{1}, c{2, 3};
  // An empty array in the middle adds nothing and is no error.
  EXPECT_EQ(BufferUtils::MergeBytes({a, {}, c}), (Bytes{1, 2, 3}));
  const Bytes source{10, 11, 12, 13};
  // The arguments are offset and count, not offset and end.
  EXPECT_EQ(BufferUtils::GetBytes(source, 1, 2), (Bytes{11, 12}));
  EXPECT_EQ(BufferUtils::CloneRange(source, 2, 2), (Bytes{12, 13}));
  EXPECT_EQ(BufferUtils::CloneRange(std::vector<int>{1, 2, 3}, 0, 3), (std::vector<int>{1, 2, 3}));
  // Offset 3 plus count 2 needs five bytes of four; the range is refused and not shortened.
  EXPECT_THROW(BufferUtils::GetBytes(source, 3, 2), std::out_of_range);
  EXPECT_THROW(BufferUtils::CloneRange(source, -1, 1), std::out_of_range);
  EXPECT_THROW(BufferUtils::ToStr(source, 2, 5), std::out_of_range);
  struct Plain {
    uint16_t a;
    uint16_t b;
  };
  // The whole object is copied, so the size is sizeof and would include padding.
  EXPECT_EQ(BufferUtils::ClassToBytes(Plain{1, 2}).size(), sizeof(Plain));
}

TEST(BufferUtils, HexAndText) {
  const Bytes bytes{0x0A, 0xFF};
  EXPECT_EQ(BufferUtils::ToHex(bytes), "0AFF");
  EXPECT_EQ(BufferUtils::ToHex(static_cast<uint8_t>(5)), "05");
  // A count of 0 gives an empty text, not the whole array.
  EXPECT_EQ(BufferUtils::ToHex(bytes, 0, 0), "");
  EXPECT_EQ(BufferUtils::ToHex(bytes, 1, 1), "FF");
  EXPECT_THROW(BufferUtils::ToHex(bytes, 1, 2), std::out_of_range);
  EXPECT_EQ(BufferUtils::ToHex(bytes, "x2"), "0aff");
  // The format applies to each byte by itself: 10 becomes 010 and 255 stays 255, joined without a
  // separator.
  EXPECT_EQ(BufferUtils::ToHex(bytes, "D3"), "010255");
  EXPECT_THROW(BufferUtils::ToHex(bytes, "Q"), std::invalid_argument);
  const Bytes text{'h', 'i', '!'};
  EXPECT_EQ(BufferUtils::ToStr(text), "hi!");
  EXPECT_EQ(BufferUtils::Utf8ToStr(text, 1, 2), "i!");
}

using GameMain::NoGcString;

TEST(NoGcString, TextsAreCutAndBlocksAreAllOrNothing) {
  NoGcString text(4);
  // Text is cut at the capacity: four of six characters are kept.
  text.Append(std::string_view("abcdef"));
  EXPECT_EQ(text.ToString(), "abcd");
  EXPECT_FALSE(text.CheckCapacityEnough());

  NoGcString blocks(4);
  // Five characters do not fit into four, and a block is dropped whole, so the length stays 0.
  blocks.Append(std::vector<char>{'1', '2', '3', '4', '5'});
  EXPECT_EQ(blocks.Length(), 0);
  blocks.Append("xy", 2);
  // Two characters are in use and three more would make five, so this block is dropped too and
  // leaves room for the '!' below.
  blocks.Append("zzz", 3);
  EXPECT_EQ(blocks.ToString(), "xy");
  blocks.Append(std::vector<char>{});
  blocks.Append('!');
  EXPECT_EQ(blocks.ToString(), "xy!");
}

TEST(NoGcString, ClearKeepsTheOldTextUntilTheNextAppendAndTheTextObjectStaysTheSame) {
  NoGcString text(16);
  // Taken before any append, to show that later texts appear in this same string object and a kept
  // reference stays valid.
  const std::string* object = &text.ToString();
  text.Append("hello");
  text.Clear();
  EXPECT_EQ(text.ToString(), "hello");
  // The first append after Clear starts from the beginning, so "100" replaces "hello" and is not
  // added to it.
  text.Append(100);
  EXPECT_EQ(text.ToString(), "100");
  EXPECT_EQ(&text.GetString(), object);
}

TEST(NoGcString, Integers) {
  const std::pair<int64_t, const char*> signedCases[] = {
      {0, "0"}, {-7, "-7"}, {1234567890, "1234567890"},
      {std::numeric_limits<int32_t>::min(), "-2147483648"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"}};
  for (const auto& [value, expected] : signedCases) {
    NoGcString text(32);
    // Values that fit go through the 32-bit overload, so each minimum is tested in its own width.
    // Neither minimum has a positive counterpart in its type, which makes it the hard case for
    // printing digits.
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
      text.Append(static_cast<int32_t>(value));
    } else {
      text.Append(value);
    }
    EXPECT_EQ(text.ToString(), expected);
  }
  NoGcString text(40);
  text.Append(std::numeric_limits<uint64_t>::max());
  text.Append(' ');
  text.Append(4000000000u);
  EXPECT_EQ(text.ToString(), "18446744073709551615 4000000000");
  NoGcString small(3);
  // Numbers are cut like text: the sign and two digits fill the three characters.
  small.Append(-12345);
  EXPECT_EQ(small.ToString(), "-12");
}

TEST(NoGcString, FloatsInPlainDecimalNotation) {
  // Whole values still get ".0", and -0.5 keeps its sign although its whole part is 0. The largest
  // float is far beyond 64 bits, so its whole part is capped at the largest int64_t.
  const std::pair<float, const char*> cases[] = {
      {2.5f, "2.5"},       {7.0f, "7.0"},      {1.25f, "1.25"},  {-0.5f, "-0.5"},
      {-1.25f, "-1.25"},   {0.05f, "0.05"},    {-0.1f, "-0.1"},  {0.0f, "0.0"},
      {123.75f, "123.75"}, {-2.0f, "-2.0"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::nanf(""), "NaN"},
      {3e9f, "3000000000.0"},
      {std::numeric_limits<float>::max(), "9223372036854775807.0"},
  };
  for (const auto& [value, expected] : cases) {
    NoGcString text(64);
    text.Append(value);
    EXPECT_EQ(text.ToString(), expected) << value;
  }
  // Long fractions stay within the buffer and never overflow.
  for (float tiny : {1e-30f, -1e-38f, std::numeric_limits<float>::denorm_min(), 0.3333333f}) {
    NoGcString text(64);
    text.Append(tiny);
    // The digits may be cut for such values, so the test asks for a length within the capacity and
    // a decimal point, not for an exact text.
    EXPECT_LE(text.Length(), 64);
    EXPECT_EQ(text.ToString().find('.') != std::string::npos, true) << text.ToString();
  }
}

TEST(NoGcString, DigitHelpers) {
  char buff[24] = {};
  // The result is the number of digits written from the given offset; zero still counts as one
  // digit.
  EXPECT_EQ(NoGcString::ToCharArray(0u, buff, 2), 1);
  EXPECT_EQ(buff[2], '0');
  // Needs more than 32 bits, so it would come out wrong if the value were narrowed on the way.
  EXPECT_EQ(NoGcString::ToCharArray(static_cast<uint64_t>(9876543210ull), buff, 0), 10);
  EXPECT_EQ(std::string(buff, 10), "9876543210");
  // Counts the digits after the point: two for 1.25, none for a whole number.
  EXPECT_EQ(NoGcString::FloatMantissaSize(1.25f), 2);
  EXPECT_EQ(NoGcString::FloatMantissaSize(3.0f), 0);
}
