#pragma once
// A shop skin: the shop offer, its prop and the skin the prop links to.
#include "services/tables/PropShop_Table.h"
#include "services/tables/Prop_Table.h"
#include "services/tables/Skin_Table.h"

namespace Corvane {

struct Skin_TbInfo {
  PropShop_Row* m_PropShop_Row = nullptr;
  Prop_Row* m_Prop_Row = nullptr;
  Skin_Row* m_Skin_Row = nullptr;
};

}  // namespace Corvane
