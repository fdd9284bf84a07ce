#pragma once
// Rows of a table by key, walked in the order of the table's file.
#include <memory>
#include <unordered_map>
#include <vector>

namespace Corvane {

template <typename TKey, typename TRow>
class RowDictionary {
 public:
  // False when the key is already present (the row is not added).
  bool Add(const TKey& key, std::unique_ptr<TRow> row) {
    auto [it, added] = m_Index.emplace(key, row.get());
    if (!added) return false;
    m_Rows.push_back(std::move(row));
    return true;
  }
  TRow* Find(const TKey& key) const {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : it->second;
  }
  bool ContainsKey(const TKey& key) const { return m_Index.count(key) != 0; }
  int Count() const { return static_cast<int>(m_Rows.size()); }

  // Walks the rows in file order.
  class Iterator {
   public:
    explicit Iterator(typename std::vector<std::unique_ptr<TRow>>::const_iterator it) : m_It(it) {}
    TRow& operator*() const { return **m_It; }
    TRow* operator->() const { return m_It->get(); }
    Iterator& operator++() { ++m_It; return *this; }
    bool operator!=(const Iterator& other) const { return m_It != other.m_It; }
    bool operator==(const Iterator& other) const { return m_It == other.m_It; }

   private:
    typename std::vector<std::unique_ptr<TRow>>::const_iterator m_It;
  };
  Iterator begin() const { return Iterator(m_Rows.begin()); }
  Iterator end() const { return Iterator(m_Rows.end()); }

 private:
  std::vector<std::unique_ptr<TRow>> m_Rows;
  std::unordered_map<TKey, TRow*> m_Index;
};

}  // namespace Corvane
