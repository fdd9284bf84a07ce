/*
 * Writes log text to the host console, either on the calling thread or, for Debug in async mode,
 * through a queue that one background thread drains. Each level's exception form renders the
 * exception to text first and then goes through its plain form, which checks the level switch.
 * Queued Debug records keep their order among themselves, but a synchronous record can reach the
 * console before Debug records posted earlier.
 */
#include "framework/logging/HostLog.h"

#include <condition_variable>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>

#include "framework/CorvaneException.h"
#include "platform/host/engine/LogConsole.h"

namespace Corvane::Logging {

namespace {

// Writes background Debug records to the console from its own thread. The texts are
// rendered before they are queued. Pending records are written before the process
// ends; after that, records are written by the caller.
class BackgroundWriter {
 public:
  BackgroundWriter() : m_Console(Host::LogConsole::Instance()) {
    // m_Thread is declared last and started here in the body, so the lock, the queue and m_Stop
    // exist before Run touches them.
    m_Thread = std::thread([this] { Run(); });
  }
  ~BackgroundWriter() {
    // Raised before the stop request, so later Debug calls write directly instead of posting to a
    // queue that is closing down.
    s_Gone.store(true);
    {
      std::lock_guard lock(m_Lock);
      // Set under the lock, or Run could test its condition, miss the change and sleep through the
      // notification, leaving join waiting forever.
      m_Stop = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
  }

  static bool Gone() { return s_Gone.load(); }

  void Post(std::string text) {
    {
      std::lock_guard lock(m_Lock);
      m_Queue.push_back(std::move(text));
    }
    m_Wake.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(m_Lock);
    for (;;) {
      m_Wake.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
      // The wait also ends on m_Stop, so an empty queue here means stop; with records left, the
      // loop goes on until they are written.
      if (m_Queue.empty()) return;  // stopping and drained
      std::string text = std::move(m_Queue.front());
      m_Queue.pop_front();
      // The text is already moved out, so the console write runs unlocked and Post need not wait
      // for it.
      lock.unlock();
      m_Console.Write(Host::LogType::Message, text);
      lock.lock();
    }
  }

  static inline std::atomic<bool> s_Gone{false};
  Host::LogConsole& m_Console;
  std::mutex m_Lock;
  std::condition_variable m_Wake;
  std::deque<std::string> m_Queue;
  bool m_Stop = false;
  std::thread m_Thread;
};

BackgroundWriter& Writer() {
  // Built on first use, so the thread starts only once a Debug record is posted.
  static BackgroundWriter writer;
  return writer;
}

void Write(Host::LogType type, std::string_view text) { Host::LogConsole::Instance().Write(type, text); }

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string ExceptionText(const std::exception& exception) {
  std::string text = TypeName(typeid(exception)) + ": " + exception.what();
  if (const auto* corvane = dynamic_cast<const CorvaneException*>(&exception);
      corvane && corvane->InnerException()) {
    try {
      // Rethrowing is how an exception_ptr yields its object; the recursion then follows the whole
      // chain, giving "A: x ---> B: y".
      std::rethrow_exception(corvane->InnerException());
    } catch (const std::exception& inner) {
      text += " ---> " + ExceptionText(inner);
    } catch (...) {
      text += " ---> unknown error";
    }
  }
  return text;
}

void HostLog::Debug(std::string_view message) {
  if (!IsDebugEnabled()) return;
  if (IsAsync() && !BackgroundWriter::Gone()) {
    Writer().Post(std::string(message));
    return;
  }
  Write(Host::LogType::Message, message);
}

void HostLog::Debug(std::string_view message, const std::exception& exception) {
  // The text is rendered even when Debug is off, since the switch is tested in the plain form.
  Debug(std::string(message) + ":" + ExceptionText(exception));
}

void HostLog::Info(std::string_view message) {
  if (IsInfoEnabled()) Write(Host::LogType::Message, message);
}

void HostLog::Warn(std::string_view message) {
  if (IsWarnEnabled()) Write(Host::LogType::Warning, message);
}

void HostLog::Error(std::string_view message) {
  if (IsErrorEnabled()) Write(Host::LogType::Error, message);
}

// Fatal goes out as an error, so that a capture keeping errors and above keeps it.
void HostLog::Fatal(std::string_view message) {
  if (IsFatalEnabled()) Write(Host::LogType::Error, message);
}

void HostLog::Info(std::string_view message, const std::exception& exception) {
  Info(std::string(message) + ExceptionText(exception));
}

void HostLog::Warn(std::string_view message, const std::exception& exception) {
  Warn(std::string(message) + ExceptionText(exception));
}

void HostLog::Error(std::string_view message, const std::exception& exception) {
  Error(std::string(message) + ExceptionText(exception));
}

void HostLog::Fatal(std::string_view message, const std::exception& exception) {
  Fatal(std::string(message) + ExceptionText(exception));
}

}  // namespace Corvane::Logging
