/*
 * Push appends parts, and Flush sends from the front one, with m_Sent marking how far it got. Only
 * the front part has a due time, set when it reaches the front.
 */
#include "tools/testlobbyserver/ClientSendQueue.h"

#include <sys/socket.h>

#include <cerrno>

namespace Corvane {

bool ClientSendQueue::Push(std::span<const std::uint8_t> bytes, std::uint32_t gapMs, std::uint64_t nowMs) {
  // Subtracted rather than added, so a huge size cannot wrap; m_Bytes never exceeds m_MaxBytes.
  if (bytes.size() > m_MaxBytes - m_Bytes) return false;
  if (bytes.empty()) return true;  // a part the socket could never take
  if (m_Parts.empty()) {
    m_DueMs = nowMs + gapMs;
    m_ProgressMs = nowMs;
  }
  m_Parts.push_back(Part{{bytes.begin(), bytes.end()}, gapMs});
  m_Bytes += bytes.size();
  return true;
}

bool ClientSendQueue::Flush(int fd, std::uint64_t nowMs) {
  while (HasDue(nowMs)) {
    const Part& front = m_Parts.front();
    const ssize_t n = ::send(fd, front.bytes.data() + m_Sent, front.bytes.size() - m_Sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (n == 0) return true;  // no room after all; poll again
    m_ProgressMs = nowMs;
    m_Sent += static_cast<std::size_t>(n);
    m_Bytes -= static_cast<std::size_t>(n);
    if (m_Sent == front.bytes.size()) PopFront(nowMs);
  }
  return true;
}

void ClientSendQueue::PopFront(std::uint64_t nowMs) {
  m_Parts.pop_front();
  m_Sent = 0;
  // The gap runs from the moment the previous part was fully taken by the socket, not from when
  // this one was queued.
  if (!m_Parts.empty()) m_DueMs = nowMs + m_Parts.front().gapMs;
}

}  // namespace Corvane
