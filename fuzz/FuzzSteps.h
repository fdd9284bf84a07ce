#pragma once
// Cuts a fuzz input into steps for the targets that drive a sequence of actions:
// a byte whose low two bits choose the action, a little-endian 16-bit length, then
// that many bytes (fewer where the input ends).
#include <algorithm>
#include <cstddef>
#include <cstdint>

struct FuzzStep {
  std::uint8_t op = 0;
  const char* bytes = nullptr;
  std::size_t size = 0;
};

class FuzzSteps {
 public:
  FuzzSteps(const std::uint8_t* data, std::size_t size) : m_Data(data), m_Size(size) {}

  // The next step; false once fewer than three bytes are left.
  bool Next(FuzzStep& step) {
    if (m_At + 3 > m_Size) return false;
    step.op = m_Data[m_At] & 3;
    const std::size_t n = m_Data[m_At + 1] | std::size_t{m_Data[m_At + 2]} << 8;
    m_At += 3;
    step.size = std::min(n, m_Size - m_At);
    step.bytes = reinterpret_cast<const char*>(m_Data + m_At);
    m_At += step.size;
    return true;
  }

 private:
  const std::uint8_t* m_Data;
  std::size_t m_Size;
  std::size_t m_At = 0;
};
