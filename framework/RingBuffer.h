/*
 * Stores items in a fixed array and moves two indexes round it, so items come out in the order
 * they went in. Both indexes stay within 0 to size - 1, and count tells empty from full when they
 * meet, so each transfer updates its index and count together. Single and bulk calls share this
 * state and can be mixed.
 */
#pragma once
// A bounded circular queue. Not locked: an owner sharing one between threads
// serialises access itself. Refused calls leave the ring unchanged.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Corvane {

template <class T>
class RingBuffer {
 public:
  // The vector is sized before the check in the body runs, so a negative size is first replaced by
  // 0 instead of converting to a huge length.
  explicit RingBuffer(int32_t size) : size(size), objects(size > 0 ? static_cast<size_t>(size) : 0) {
    if (size <= 0) throw std::invalid_argument("RingBuffer size must be positive");
  }

  int32_t AvailableToRead() const { return count; }
  int32_t AvailableToWrite() const { return size - count; }
  bool Empty() const { return read == write && count == 0; }
  bool Full() const { return read == write && count > 0; }

  void Write(T item) {
    if (Full()) throw std::out_of_range("Queue Full!");
    objects[static_cast<size_t>(write)] = std::move(item);
    ++count;
    if (++write == size) write = 0;
  }

  T Read() {
    if (Empty()) throw std::out_of_range("Queue Empty!");
    T item = std::move(objects[static_cast<size_t>(read)]);
    --count;
    if (++read == size) read = 0;
    return item;
  }

  void Write(std::span<const T> src) {
    const auto n = static_cast<int64_t>(src.size());
    if (Full()) throw std::out_of_range("Queue Full!");
    if (AvailableToWrite() < n) throw std::out_of_range("Queue Almost Full!");
    // With size 4, write 3 and two items, slots 3 and 0 are filled and write becomes 1. The 64-bit
    // sum cannot overflow before the modulo.
    for (int64_t i = 0; i < n; ++i) objects[static_cast<size_t>((write + i) % size)] = src[static_cast<size_t>(i)];
    count += static_cast<int32_t>(n);
    write = static_cast<int32_t>((write + n) % size);
  }

  void Read(std::span<T> dest) {
    const auto n = static_cast<int64_t>(dest.size());
    if (Empty()) throw std::out_of_range("Queue Empty!");
    if (count < n) throw std::out_of_range("Queue Almost Empty!");
    for (int64_t i = 0; i < n; ++i) dest[static_cast<size_t>(i)] = std::move(objects[static_cast<size_t>((read + i) % size)]);
    count -= static_cast<int32_t>(n);
    read = static_cast<int32_t>((read + n) % size);
  }

  // Where the oldest item is and where the next one goes (for inspection).
  int32_t ReadIndex() const { return read; }
  int32_t WriteIndex() const { return write; }

 private:
  int32_t size;
  int32_t read = 0;
  int32_t write = 0;
  int32_t count = 0;
  std::vector<T> objects;
};

}  // namespace Corvane
