#pragma once
// Display text of a text id.
#include <string>

#include "services/tables/Text_Table.h"

namespace Corvane {

struct Table_Extension {
  // The row's text; the empty text when the id has no row or the row no text.
  static std::string GetText(const Text_Table& table, int id) {
    const Text_Row* row = table.GetRowById(id);
    return row && row->text ? *row->text : std::string();
  }
};

}  // namespace Corvane
