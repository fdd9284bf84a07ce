#include "framework/DebugHandler.h"

#include "framework/logging/HostLog.h"

namespace Corvane {

Logging::ILog& DebugHandler::ILog() {
  // Never destroyed, so that code running during process exit can still log.
  static Logging::HostLog* const log = new Logging::HostLog();
  return *log;
}

}  // namespace Corvane
