#pragma once
// One captured log message with the level the capture gave it.
#include <string>

#include "framework/LogLevel.h"

namespace Corvane {

struct LogData {
  std::string Log;    // the message
  std::string Track;  // the stack trace the host gave with it
  LogLevel Level = LogLevel::Debug;
};

}  // namespace Corvane
