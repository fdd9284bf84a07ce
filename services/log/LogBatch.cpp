#include "services/log/LogBatch.h"

#include <algorithm>

namespace Corvane {

void LogBatch::Append(const LogData& logData) {
  const std::size_t logSize = logData.Log.size();
  const std::size_t trackSize = logData.Track.size();
  char* out = Room(kHeadSize + logSize + trackSize);
  std::memcpy(out, &logSize, sizeof logSize);
  std::memcpy(out + sizeof logSize, &trackSize, sizeof trackSize);
  std::memcpy(out + 2 * sizeof logSize, &logData.Level, sizeof logData.Level);
  std::memcpy(out + kHeadSize, logData.Log.data(), logSize);
  std::memcpy(out + kHeadSize + logSize, logData.Track.data(), trackSize);
}

// Room for bytes at the end of the batch: in the last chunk when they fit, else in
// the next empty chunk, else in a new one (as large as a record that needs more).
char* LogBatch::Room(std::size_t bytes) {
  if (m_Used > 0) {
    Chunk& last = m_Chunks[m_Used - 1];
    if (last.capacity - last.size >= bytes) {
      char* out = last.bytes.get() + last.size;
      last.size += bytes;
      return out;
    }
  }
  if (m_Used == m_Chunks.size() || m_Chunks[m_Used].capacity < bytes) {
    Chunk chunk;
    chunk.capacity = std::max(kChunkBytes, bytes);
    chunk.bytes.reset(new char[chunk.capacity]);
    m_Chunks.insert(m_Chunks.begin() + static_cast<std::ptrdiff_t>(m_Used), std::move(chunk));
  }
  Chunk& next = m_Chunks[m_Used++];
  next.size = bytes;
  return next.bytes.get();
}

void LogBatch::Clear() {
  for (std::size_t c = 0; c < m_Used; ++c) m_Chunks[c].size = 0;
  m_Used = 0;
  if (m_Chunks.size() > kKeptChunks) m_Chunks.resize(kKeptChunks);
}

}  // namespace Corvane
