#pragma once
// The shared shape of the configuration tables: rows parsed in file order into a
// dictionary keyed by the row's id (or another key), with lookups that give none
// for a missing key.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/CorvaneException.h"
#include "services/tables/IDataTable.h"
#include "services/tables/RowDictionary.h"
#include "services/tables/RowReader.h"

namespace Corvane {

template <typename TRow, typename TKey = int>
class DataTable : public DataTableBase {
 public:
  using Row = TRow;
  using Dictionary = RowDictionary<TKey, TRow>;

  bool ParseTable(const nlohmann::json& array) override {
    if (!array.is_array()) throw CorvaneException(TableLabel() + ": the table is not a JSON array");
    auto dict = std::make_unique<Dictionary>();
    int position = 0;
    for (const auto& element : array) {
      if (!element.is_object())
        throw CorvaneException(TableLabel() + ": row " + std::to_string(position) + " is not an object");
      auto row = std::make_unique<TRow>();
      if (!row->ParseRow(element))
        throw CorvaneException(TableLabel() + ": row " + std::to_string(position) + " (id " +
                               RowReader::IdText(element, KeyName()) + ") refused");
      TKey key = KeyOf(*row);
      if (!dict->Add(key, std::move(row)))
        throw CorvaneException(TableLabel() + ": row " + std::to_string(position) + " (id " +
                               RowReader::IdText(element, KeyName()) + ") repeats a key");
      ++position;
    }
    m_dict = std::move(dict);
    OnParsed();
    SetIsLoad(true);
    return true;
  }

  // Rows in file order; empty before the table is parsed.
  const Dictionary& Dict() const { return m_dict ? *m_dict : Empty(); }

 protected:
  TRow* FindRow(const TKey& key) const { return m_dict ? m_dict->Find(key) : nullptr; }
  virtual TKey KeyOf(const TRow& row) const = 0;
  virtual const char* KeyName() const { return "id"; }
  // Drops derived lists computed from an earlier parse.
  virtual void OnParsed() {}

 private:
  std::string TableLabel() const { return Name().empty() ? std::string("table") : Name(); }
  static const Dictionary& Empty() {
    static const Dictionary empty;
    return empty;
  }

  std::unique_ptr<Dictionary> m_dict;
};

// Tables keyed by the integer "id" of their rows.
template <typename TRow>
class IdDataTable : public DataTable<TRow, int> {
 public:
  TRow* GetRowById(int id) const { return this->FindRow(id); }

 protected:
  int KeyOf(const TRow& row) const override { return row.id; }
};

}  // namespace Corvane
