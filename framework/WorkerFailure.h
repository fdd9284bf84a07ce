#pragma once
// What a worker loop keeps of the error that stopped it, for its owner to read from
// another thread, and the one place where such an error is caught and logged.
#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "framework/CorvaneException.h"
#include "framework/DebugHandler.h"

namespace Corvane {

class WorkerFailure {
 public:
  // Runs the loop; an error it raises is kept here and logged as prefix + the
  // error's text, after stop() has run, so an owner that sees Failed also sees the
  // worker stopped. Returns whether the loop failed.
  template <class Loop, class Stop>
  bool Catch(const char* prefix, Loop&& loop, Stop&& stop) {
    std::string error;
    try {
      loop();
      return false;
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "unknown error";
    }
    const CorvaneException failure(prefix + error);
    stop();
    {
      std::lock_guard guard(m_Lock);
      m_Message = failure.what();
    }
    m_Failed = true;
    DebugHandler::LogError(std::string(failure.what()));
    return true;
  }

  bool Failed() const noexcept { return m_Failed.load(); }
  std::string Message() const {
    std::lock_guard guard(m_Lock);
    return m_Message;
  }
  void Clear() {
    std::lock_guard guard(m_Lock);
    m_Message.clear();
    m_Failed = false;
  }

 private:
  std::atomic<bool> m_Failed{false};
  mutable std::mutex m_Lock;
  std::string m_Message;
};

}  // namespace Corvane
