/*
 * Converts between the hex text used in the tests' tables and raw bytes, so that expected and
 * actual messages can be compared as readable strings.
 */
#pragma once
// Byte strings written as hex text ("08 64 10 01") in the tests' tables.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ProtocolTest {

inline std::vector<uint8_t> Bytes(std::string_view hex) {
  std::vector<uint8_t> out;
  int nibbles = 0;
  uint8_t value = 0;
  // Characters other than hex digits are skipped wherever they stand, even inside a pair; a lone
  // last digit is dropped.
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else continue;
    value = static_cast<uint8_t>((value << 4) | v);
    if (++nibbles == 2) {
      out.push_back(value);
      nibbles = 0;
      value = 0;
    }
  }
  return out;
}

template <class Range>
std::string Hex(const Range& bytes) {
  std::string out;
  char buf[4];
  for (auto b : bytes) {
    // The inner cast keeps a negative char from widening to eight digits.
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", static_cast<unsigned>(static_cast<uint8_t>(b)));
    out += buf;
  }
  return out;
}

}  // namespace ProtocolTest
