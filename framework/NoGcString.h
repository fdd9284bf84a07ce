#pragma once
// A text builder that writes into one preallocated text and changes its visible
// length in place, so a per-frame label can be rebuilt without allocating. Appends
// that do not fit are dropped (all or nothing for blocks, cut at the capacity for
// texts and numbers). Characters are bytes of UTF-8; a text cut at the capacity may
// end inside a multi-byte character.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameMain {

class NoGcString {
 public:
  explicit NoGcString(int capacity);

  void Append(char value);
  // All or nothing.
  void Append(const char* value, int count);
  void Append(const std::vector<char>& value);
  // Character by character, cut at the capacity.
  void Append(std::string_view value);
  void Append(const char* value) { Append(std::string_view(value ? value : "")); }
  void Append(const std::string& value) { Append(std::string_view(value)); }
  void Append(int32_t value) { AppendSigned(value); }
  void Append(int64_t value) { AppendSigned(value); }
  void Append(uint32_t value) { AppendUnsigned(value); }
  void Append(uint64_t value) { AppendUnsigned(value); }
  // Plain decimal notation with at least one fraction digit ("2.5", "7.0");
  // "NaN", "Infinity" and "-Infinity" for the values that have no digits.
  void Append(float value);

  bool CheckCapacityEnough() const { return m_Length < m_capacity; }
  // Forgets what was written; the text keeps showing it until the next append.
  void Clear() { m_Length = 0; }

  // Always the same text object.
  const std::string& ToString() const { return str; }
  const std::string& GetString() const { return str; }

  int Length() const { return m_Length; }
  void Length(int value) { m_Length = value < 0 ? 0 : (value > m_capacity ? m_capacity : value); }
  int Capacity() const { return m_capacity; }

  // Decimal digits of value into buff from buff_index on, most significant first;
  // returns how many were written.
  static int ToCharArray(uint32_t value, std::span<char> buff, int buff_index);
  static int ToCharArray(uint64_t value, std::span<char> buff, int buff_index);
  // How many times f must be multiplied by 10 until no fraction is left.
  static int FloatMantissaSize(float f);

 private:
  static constexpr std::array<char, 10> number = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

  void AppendSigned(int64_t value);
  void AppendUnsigned(uint64_t value);
  void AppendDigits(int n);
  void Show() { str.resize(static_cast<size_t>(m_Length)); }

  std::array<char, 20> int_parser{};
  int m_capacity;
  int count = 0;
  std::string str;
  int m_Length = 0;
};

}  // namespace GameMain
