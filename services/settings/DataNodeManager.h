#pragma once
// The data-node module: values the client keeps by name for the session, empty at
// start. Main thread only.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/CorvaneModule.h"

namespace Corvane {

class DataNodeManager : public CorvaneModule {
 public:
  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}

  // Replaces any value the key had.
  void SetData(std::string key, std::string value) { m_Nodes.insert_or_assign(std::move(key), std::move(value)); }
  // The value, or none when the key has none.
  std::optional<std::string> GetData(std::string_view key) const {
    auto it = m_Nodes.find(key);
    if (it == m_Nodes.end()) return std::nullopt;
    return it->second;
  }
  bool HasData(std::string_view key) const { return m_Nodes.find(key) != m_Nodes.end(); }
  // False when the key had no value.
  bool RemoveData(std::string_view key) {
    auto it = m_Nodes.find(key);
    if (it == m_Nodes.end()) return false;
    m_Nodes.erase(it);
    return true;
  }
  std::size_t Count() const { return m_Nodes.size(); }

 private:
  std::map<std::string, std::string, std::less<>> m_Nodes;
};

}  // namespace Corvane
