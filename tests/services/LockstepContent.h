#pragma once
// The lockstep tables' part of the sample-content test, kept in its own source so
// that the lockstep headers and the services' module headers never meet.
#include <memory>
#include <string>
#include <vector>

#include "services/tables/IDataTable.h"

namespace Corvane::Testing {

void RegisterLockstepTables();
// Problems found in the game-command and frame-array tables: asset ids of the
// commands that play assets (for the caller to resolve) and missing rows.
struct LockstepFindings {
  std::vector<int> assetIds;
  std::vector<std::string> problems;
};
LockstepFindings CheckLockstepTables(const std::shared_ptr<IDataTable>& commands,
                                     const std::shared_ptr<IDataTable>& arrays);

}  // namespace Corvane::Testing
