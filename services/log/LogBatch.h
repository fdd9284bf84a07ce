#pragma once
// Log records packed one after another in chunks of bytes: each record's two text
// lengths and level, then the texts. Queuing a record copies its bytes into the
// last chunk; a full batch takes a new chunk and never moves what it holds, so a
// record costs the same however long the batch has grown. The reader empties a
// batch without letting its first chunks go and hands it back, so a steady trickle
// of records allocates nothing.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "services/log/LogData.h"

namespace Corvane {

class LogBatch {
 public:
  void Append(const LogData& logData);
  bool Empty() const noexcept { return m_Used == 0; }
  // Calls write(level, log, track) for every record, oldest first.
  template <class Write>
  void ForEach(Write&& write) const {
    for (std::size_t c = 0; c < m_Used; ++c) {
      const char* at = m_Chunks[c].bytes.get();
      const char* const end = at + m_Chunks[c].size;
      while (at < end) {
        std::size_t logSize = 0, trackSize = 0;
        LogLevel level{};
        std::memcpy(&logSize, at, sizeof logSize);
        std::memcpy(&trackSize, at + sizeof logSize, sizeof trackSize);
        std::memcpy(&level, at + 2 * sizeof logSize, sizeof level);
        at += kHeadSize;
        const std::string_view log(at, logSize);
        const std::string_view track(at + logSize, trackSize);
        at += logSize + trackSize;
        write(level, log, track);
      }
    }
  }
  // Drops the records and keeps the first few chunks for the next ones.
  void Clear();
  void Swap(LogBatch& other) noexcept {
    m_Chunks.swap(other.m_Chunks);
    std::swap(m_Used, other.m_Used);
  }

 private:
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
  };
  static constexpr std::size_t kHeadSize = 2 * sizeof(std::size_t) + sizeof(LogLevel);
  static constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
  static constexpr std::size_t kKeptChunks = 4;

  char* Room(std::size_t bytes);

  std::vector<Chunk> m_Chunks;  // the first m_Used hold records, the rest are empty
  std::size_t m_Used = 0;
};

}  // namespace Corvane
