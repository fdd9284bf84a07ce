#pragma once
// One row of a configuration table.
#include <nlohmann/json.hpp>

namespace Corvane {

class IIDataTableRow {
 public:
  virtual ~IIDataTableRow() = default;
  // Fills the row from one JSON object; false when a member the row needs is
  // missing or unreadable (the table then refuses the row).
  virtual bool ParseRow(const nlohmann::json& row) = 0;
};

}  // namespace Corvane
