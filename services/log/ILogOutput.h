#pragma once
// Where the log capture hands the records it keeps.
#include "services/log/LogData.h"

namespace Corvane {

class ILogOutput {
 public:
  virtual ~ILogOutput() = default;
  // Called from any thread that logs.
  virtual void Log(const LogData& logData) = 0;
  virtual void Close() = 0;
};

}  // namespace Corvane
