#pragma once
// English display texts; registered by nothing, kept for the hot-fix module.
#include "services/tables/Text_Table.h"

namespace Corvane {

struct Text_En_Row : Text_Row {};

class Text_En_Table : public IdDataTable<Text_En_Row> {};

}  // namespace Corvane
