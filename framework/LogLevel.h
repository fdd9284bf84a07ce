#pragma once
#include <cstdint>

namespace Corvane {

// Severity scale of log records; higher is more severe.
enum class LogLevel : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

}  // namespace Corvane
