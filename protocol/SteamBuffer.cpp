#include "protocol/SteamBuffer.h"

#include <algorithm>
#include <cstring>

namespace Corvane {

SteamBuffer::SteamBuffer(int32_t capacity) {
  m_Bytes.reserve(static_cast<std::size_t>(std::max<int32_t>(capacity, 0)));
}

std::vector<uint8_t> SteamBuffer::ReadToEnd() {
  std::vector<uint8_t> rest(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Position),
                            m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Length));
  m_Position = m_Length;
  return rest;
}

void SteamBuffer::Dispose() noexcept {
  std::vector<uint8_t>().swap(m_Bytes);
  m_Length = 0;
  m_Position = 0;
}

void SteamBuffer::Grow(std::size_t size) {
  // Appending in place: room for the new bytes without zero-filling the reserved
  // part more than once.
  if (size > m_Bytes.capacity()) m_Bytes.reserve(std::max(size, 2 * m_Bytes.capacity()));
  m_Bytes.resize(m_Bytes.capacity());
}

}  // namespace Corvane
