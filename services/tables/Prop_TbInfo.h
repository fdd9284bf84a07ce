#pragma once
// A prop with a count.
#include <cstdint>

#include "services/tables/Prop_Table.h"

namespace Corvane {

struct Prop_TbInfo {
  Prop_Row* m_Prop_Row = nullptr;
  std::int32_t m_nub = 0;
};

}  // namespace Corvane
