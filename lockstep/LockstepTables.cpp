#include "lockstep/LockstepTables.h"

#include <utility>

namespace Corvane {
namespace {
std::function<LockstepTables()>& Source() {
  static std::function<LockstepTables()> source;
  return source;
}
}  // namespace

void LockstepTables::SetSource(std::function<LockstepTables()> source) { Source() = std::move(source); }

LockstepTables LockstepTables::FromSource() {
  auto& source = Source();
  return source ? source() : LockstepTables{};
}

}  // namespace Corvane
