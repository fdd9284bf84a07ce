/*
 * Keeps the tables in a map for lookup by name and a vector for registration order; adding,
 * removing and clearing change both. Loading fetches each table's text, parses it as JSON and lets
 * the table build its rows.
 */
#include "services/tables/TableManager.h"

#include <algorithm>

#include "framework/CorvaneException.h"

namespace Corvane {

void TableManager::AddTable(TablePtr table) {
  if (!table) throw CorvaneException("null IDataTable");
  if (m_dict_table.count(table->Name())) throw CorvaneException("readly have " + table->Name());
  // The key is the name at this moment; a later SetName does not move the entry.
  m_dict_table.emplace(table->Name(), table);
  m_Tables.push_back(std::move(table));
}

void TableManager::AddOrUpdateTable(TablePtr table) {
  if (!table) throw CorvaneException("null IDataTable");
  // The replacement goes to the end of the registration order, not into the old table's place.
  RemoveTable(table->Name());
  AddTable(std::move(table));
}

bool TableManager::RemoveTable(const std::string& name) {
  auto it = m_dict_table.find(name);
  if (it == m_dict_table.end()) return false;
  // Taken before the erase invalidates it; the vector's pointer still keeps the table alive for
  // the search.
  IDataTable* table = it->second.get();
  m_dict_table.erase(it);
  m_Tables.erase(std::find_if(m_Tables.begin(), m_Tables.end(), [&](const TablePtr& t) { return t.get() == table; }));
  return true;
}

void TableManager::Clear() {
  m_Tables.clear();
  m_dict_table.clear();
}

TableManager::TablePtr TableManager::FindTable(const std::string& name) const {
  auto it = m_dict_table.find(name);
  return it == m_dict_table.end() ? nullptr : it->second;
}

void TableManager::LoadAllTable(const TextLoader& loadText) {
  // A copy, so a loader that registers tables cannot invalidate the walk.
  auto tables = m_Tables;
  for (const auto& table : tables) {
    // A table whose parse threw is still unloaded, so another call tries it again and skips the
    // finished ones.
    if (table->IsLoad()) continue;
    LoadTable(*table, loadText(table->AssetId()));
  }
}

void TableManager::LoadTable(IDataTable& table, const std::string& text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw CorvaneException(table.Name() + ": asset " + std::to_string(table.AssetId()) + " is not JSON: " + e.what());
  }
  if (!root.is_array())
    throw CorvaneException(table.Name() + ": asset " + std::to_string(table.AssetId()) + " is not a JSON array");
  table.ParseTable(root);
}

}  // namespace Corvane
