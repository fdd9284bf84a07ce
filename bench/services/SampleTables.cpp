// The lockstep tables of the sample content, registered from their own source so
// that the lockstep headers stay apart from the services' module headers.
#if CORVANE_BENCH_LOCKSTEP
#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#endif
#include "services/tables/TableTypes.h"

namespace BenchTables {
void RegisterLockstepTables() {
#if CORVANE_BENCH_LOCKSTEP
  Corvane::TableTypes::Register<Corvane::GameCommand_Table>(2013);
  Corvane::TableTypes::Register<Corvane::FrameArray_Table>(2014);
#endif
}
}  // namespace BenchTables
