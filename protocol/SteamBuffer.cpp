#include "protocol/SteamBuffer.h"

#include <algorithm>
#include <cstring>

namespace Corvane {

SteamBuffer::SteamBuffer(int32_t capacity) {
  m_Bytes.reserve(static_cast<std::size_t>(std::max<int32_t>(capacity, 0)));
}

void SteamBuffer::Write(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  if (m_Position == m_Bytes.size()) {  // appending: copy without zero-filling first
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    m_Position = m_Bytes.size();
    return;
  }
  std::span<uint8_t> out = WriteInPlace(bytes.size());
  std::memcpy(out.data(), bytes.data(), bytes.size());
}

bool SteamBuffer::ReadUInt32(uint32_t& value) noexcept {
  if (m_Bytes.size() - m_Position < 4) return false;
  value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(m_Bytes[m_Position + i]) << (8 * i);
  m_Position += 4;
  return true;
}

std::vector<uint8_t> SteamBuffer::ReadToEnd() {
  std::vector<uint8_t> rest(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Position), m_Bytes.end());
  m_Position = m_Bytes.size();
  return rest;
}

void SteamBuffer::Dispose() noexcept {
  std::vector<uint8_t>().swap(m_Bytes);
  m_Position = 0;
}

}  // namespace Corvane
