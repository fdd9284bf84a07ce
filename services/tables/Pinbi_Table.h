#pragma once
// Words that player names must not contain.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/FilteredRows.h"
#include "services/tables/Text_Table.h"

namespace Corvane {

// A blocked word: a row of id and text like the display texts.
struct Pinbi_Row : Text_Row {};

class Pinbi_Table : public IdDataTable<Pinbi_Row> {
 public:
  // Every row, in table order.
  const std::vector<Pinbi_Row*>& Ls_Pinbi() {
    return m_Ls_Pinbi.Get(Dict(), [](const Pinbi_Row&) { return true; });
  }

 protected:
  void OnParsed() override { m_Ls_Pinbi.Reset(); }

 private:
  FilteredRows<Pinbi_Row> m_Ls_Pinbi;
};

}  // namespace Corvane
