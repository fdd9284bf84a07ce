#include "services/download/TransferPace.h"

namespace Corvane {

TransferPace::TransferPace(const Rule& rule, std::chrono::nanoseconds start) : m_Rule(rule), m_WindowStart(start) {}

TransferPace::Verdict TransferPace::Check(std::chrono::nanoseconds now, int64_t received) {
  if (m_Verdict != Verdict::Go) return m_Verdict;
  if (now >= m_Rule.deadline) return m_Verdict = Verdict::PastDeadline;
  if (m_Rule.minBytesPerSecond <= 0 || m_Rule.window.count() <= 0) return m_Verdict;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_WindowStart);
  if (elapsed < m_Rule.window) return m_Verdict;
  // Over the time that really passed: checks may come later than the window's end.
  const int64_t wanted = m_Rule.minBytesPerSecond * elapsed.count() / 1000;
  if (received - m_WindowBytes < wanted) return m_Verdict = Verdict::TooSlow;
  m_WindowStart = now;
  m_WindowBytes = received;
  return m_Verdict;
}

}  // namespace Corvane
