#pragma once
#include <cstdint>
#include <string>

namespace Corvane {

// Figures a pool reports about itself.
struct PoolInfo {
  int64_t FreeCount = 0;
  int64_t AcquireCount = 0;
  int64_t ReleaseCount = 0;
  int64_t InitialCapacity = 0;
  int64_t CurrentCapacity = 0;
  std::string Name;
};

}  // namespace Corvane
