#pragma once
// A locked byte list in which received bytes wait until a whole frame is there.
// Reads move an offset instead of erasing from the front; the consumed prefix is
// dropped once it outweighs what is still held.
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Corvane {

class ByteArray {
 public:
  std::size_t Length() const;
  void Write(std::span<const uint8_t> bytes);
  // The first count bytes, removed; "length error: don't have so many bytes to
  // read" (and nothing changed) when fewer are held.
  std::vector<uint8_t> Read(std::size_t count);
  // Inserts before position index (puts a taken length prefix back).
  void Insert(std::size_t index, std::span<const uint8_t> bytes);
  // The held bytes without taking them; valid until the next change.
  std::span<const uint8_t> Peek() const;
  // Drops count bytes from the front.
  void Skip(std::size_t count);
  void Clear();

 private:
  void Compact();

  std::vector<uint8_t> bytes;
  std::size_t m_Offset = 0;
  mutable std::recursive_mutex locker;
};

}  // namespace Corvane
