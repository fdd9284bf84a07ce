#pragma once
// What the lobby still owes one client, written to its socket without blocking.
// Bounded, so a client that stops reading costs at most maxBytes of memory; a part
// may wait a gap after the part before it has gone (frames written in parts).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace Corvane {

class ClientSendQueue {
 public:
  explicit ClientSendQueue(std::size_t maxBytes) : m_MaxBytes(maxBytes) {}

  // Queues the bytes, written gapMs after the previous part has gone. False (and
  // nothing queued) when they would pass the bound.
  bool Push(std::span<const std::uint8_t> bytes, std::uint32_t gapMs, std::uint64_t nowMs);
  // Writes what is due until the socket takes no more; false on a socket error.
  bool Flush(int fd, std::uint64_t nowMs);

  bool IsEmpty() const { return m_Parts.empty(); }
  std::size_t Bytes() const { return m_Bytes; }
  // Bytes are due now, so the socket is worth watching for room.
  bool HasDue(std::uint64_t nowMs) const { return !m_Parts.empty() && m_DueMs <= nowMs; }
  // Bytes have waited limitMs without the socket taking any of them.
  bool IsStuck(std::uint64_t nowMs, std::uint32_t limitMs) const {
    return !m_Parts.empty() && nowMs - m_ProgressMs >= limitMs;
  }

 private:
  struct Part {
    std::vector<std::uint8_t> bytes;
    std::uint32_t gapMs;
  };

  void PopFront(std::uint64_t nowMs);

  std::deque<Part> m_Parts;
  std::size_t m_Sent = 0;  // of the front part
  std::size_t m_Bytes = 0;
  std::size_t m_MaxBytes;
  std::uint64_t m_DueMs = 0;       // when the front part may be written
  std::uint64_t m_ProgressMs = 0;  // the socket last took bytes, or the queue last filled from empty
};

}  // namespace Corvane
