/*
 * Keeps the table types in one process-wide list that registering and reading share, searched by
 * name before each append so that names stay unique.
 */
#include "services/tables/TableTypes.h"

namespace Corvane {

std::vector<TableTypes::Entry>& TableTypes::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

const std::vector<TableTypes::Entry>& TableTypes::Registered() { return Entries(); }

void TableTypes::Register(const std::string& name, int assetId, Factory factory) {
  for (auto& e : Entries())
    if (e.name == name) {
      // Assigned in place, so a replaced entry keeps its position in the order.
      e = Entry{name, assetId, std::move(factory)};
      return;
    }
  Entries().push_back(Entry{name, assetId, std::move(factory)});
}

}  // namespace Corvane
