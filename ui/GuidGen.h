#pragma once
// Ids from a start value and a step: each GetNextGen adds the step and returns the
// sum, so a generator made with (0, 1) gives 1, 2, 3, ... (wrapping at 2^32).
#include <cstdint>

namespace Corvane {

class GuidGen {
 public:
  GuidGen(uint32_t start, uint32_t step) : m_genid(start), m_genadd(step) {}
  uint32_t GetNextGen() { return m_genid += m_genadd; }

 private:
  uint32_t m_genid;
  uint32_t m_genadd;
};

}  // namespace Corvane
