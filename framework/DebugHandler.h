#pragma once
// The one front through which the system writes diagnostics. Every operation
// renders its message on the calling thread and hands the text to the shared logger.
#include "framework/LogText.h"
#include "framework/logging/ILog.h"

namespace Corvane {

class DebugHandler {
 public:
  DebugHandler() = delete;

  // The shared logger, a HostLog with every level on, made on first use and kept for
  // the life of the process.
  static Logging::ILog& ILog();

  template <class T>
  static void Log(const T& message) {
    ILog().Debug(LogText(message));
  }
  template <class T>
  static void LogDebug(const T& message) {
    ILog().Debug(LogText(message));
  }
  template <class T>
  static void LogWarning(const T& message) {
    ILog().Warn(LogText(message));
  }
  template <class T>
  static void LogError(const T& message) {
    ILog().Error(LogText(message));
  }
};

}  // namespace Corvane
