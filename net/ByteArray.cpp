/*
 * Keeps the waiting bytes as the tail of one vector, from m_Offset to its end. Reads advance the
 * offset, and Compact reclaims the space before it. Public methods take the lock themselves;
 * Compact relies on its caller holding it.
 */
#include "net/ByteArray.h"

#include <cstring>
#include <stdexcept>

namespace Corvane {

std::size_t ByteArray::Length() const {
  std::lock_guard lock(locker);
  return bytes.size() - m_Offset;
}

void ByteArray::Write(std::span<const uint8_t> data) {
  std::lock_guard lock(locker);
  Compact();
  bytes.insert(bytes.end(), data.begin(), data.end());
}

std::vector<uint8_t> ByteArray::Read(std::size_t count) {
  std::lock_guard lock(locker);
  if (count > bytes.size() - m_Offset) throw std::runtime_error("length error: don't have so many bytes to read");
  std::vector<uint8_t> out(bytes.begin() + static_cast<std::ptrdiff_t>(m_Offset),
                           bytes.begin() + static_cast<std::ptrdiff_t>(m_Offset + count));
  m_Offset += count;
  Compact();
  return out;
}

void ByteArray::Insert(std::size_t index, std::span<const uint8_t> data) {
  std::lock_guard lock(locker);
  if (index > bytes.size() - m_Offset) throw std::out_of_range("ByteArray insert index");
  // After reading 2 of 10 bytes the offset is 2, and putting them back returns it to 0 without
  // moving the rest. Had the read emptied the list, Compact would have reset the offset, and the
  // general insert below runs.
  if (index == 0 && data.size() <= m_Offset) {
    // The usual case, a prefix put back: it goes into the consumed space.
    m_Offset -= data.size();
    std::memcpy(bytes.data() + m_Offset, data.data(), data.size());
    return;
  }
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(m_Offset + index), data.begin(), data.end());
}

// The lock covers only the making of the span; the caller must keep other threads from changing
// the list while using it.
std::span<const uint8_t> ByteArray::Peek() const {
  std::lock_guard lock(locker);
  return std::span<const uint8_t>(bytes).subspan(m_Offset);
}

void ByteArray::Skip(std::size_t count) {
  std::lock_guard lock(locker);
  if (count > bytes.size() - m_Offset) throw std::runtime_error("length error: don't have so many bytes to read");
  m_Offset += count;
  Compact();
}

void ByteArray::Clear() {
  std::lock_guard lock(locker);
  bytes.clear();
  m_Offset = 0;
}

// Erases only when the consumed part exceeds both 4096 bytes and half the vector, so fewer bytes
// are moved than were consumed: of 10000 bytes, an offset of 5000 stays and 5001 is dropped.
void ByteArray::Compact() {
  if (m_Offset == bytes.size()) {
    bytes.clear();
    m_Offset = 0;
  } else if (m_Offset > 4096 && m_Offset * 2 > bytes.size()) {
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(m_Offset));
    m_Offset = 0;
  }
}

}  // namespace Corvane
