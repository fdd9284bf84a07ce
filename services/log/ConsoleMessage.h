/*
 * One log message with copies of its texts, as the console keeps it.
 */
#pragma once
#include <string>

#include "platform/host/engine/LogConsole.h"

namespace Corvane {

struct ConsoleMessage {
  std::string message;
  std::string stackTrace;
  Host::LogType type = Host::LogType::Message;
};

}  // namespace Corvane
