#include "tests/support/ProcessReset.h"

#include "framework/PStopWatch.h"
#include "framework/ReferencePool.h"
#include "framework/SingletonSlots.h"
#include "lockstep/TriggerTables.h"
#include "protocol/MsgMap.h"
#include "services/GameConstant.h"
#include "services/common/GameCommon.h"

namespace Corvane::Testing {

ProcessReset::ProcessReset() { FreshInstances(); }

// The test's modules are dropped without their shutdown phases once the scope has
// given the registry back: the test's scene objects, which those phases might
// reach, are already gone.
ProcessReset::~ProcessReset() { FreshInstances(); }

void ProcessReset::FreshInstances() {
  SingletonSlots::ClearAll();
  GameCommon::Instance() = GameCommon();
  GameConstant::DestoryInstance();
  MsgMap::DestoryInstance();
  PStopWatch::DestoryInstance();
  ReferencePool::ClearAll();
  // The source reads the table manager of a registry that goes with the test.
  TriggerTables::SetSource(nullptr);
}

}  // namespace Corvane::Testing
