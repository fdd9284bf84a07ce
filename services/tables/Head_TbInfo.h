#pragma once
// A head icon or border prop with its head row.
#include "services/tables/Head_Table.h"
#include "services/tables/Prop_Table.h"

namespace Corvane {

struct Head_TbInfo {
  Prop_Row* m_Prop_Row = nullptr;
  Head_Row* m_Head_Row = nullptr;
};

}  // namespace Corvane
