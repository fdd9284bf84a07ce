#pragma once
// The host's log console: every diagnostic message of the process ends here. Two
// events let observers see what is written: one fires for messages raised on the
// main thread (on the main thread), the other for messages raised on any thread
// (on the thread that raised them).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace Host {

// The kinds of message the console knows. Framework code writes only Message,
// Warning and Error; Assertion and Exception are the host's own kinds.
enum class LogType : int32_t { Error = 0, Assertion = 1, Warning = 2, Message = 3, Exception = 4 };

const char* LogTypeName(LogType type) noexcept;

class LogConsole {
 public:
  using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;
  using ListenerId = uint64_t;  // 0 is never handed out

  // The one console of the process. The thread that first asks for it becomes its
  // main thread until MarkMainThread says otherwise.
  static LogConsole& Instance();

  LogConsole();
  ~LogConsole();
  LogConsole(const LogConsole&) = delete;
  LogConsole& operator=(const LogConsole&) = delete;

  // Writes one message from the calling thread. Safe from any thread.
  void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  void MarkMainThread();  // the calling thread becomes the main thread
  bool IsMainThread() const;

  // Fired on the main thread for messages raised there.
  ListenerId AddMainThreadListener(Listener listener);
  // Fired for every message, on the thread that raised it.
  ListenerId AddThreadedListener(Listener listener);
  // After this returns the listener is not running on any other thread and is never
  // called again; a listener may remove itself while it runs.
  void RemoveListener(ListenerId id);

  // Echo of every message to standard error (on by default, so a headless run shows
  // its log); tests that check their own output turn it off.
  void SetEcho(bool echo) { m_Echo.store(echo, std::memory_order_relaxed); }
  bool Echo() const { return m_Echo.load(std::memory_order_relaxed); }

 private:
  struct Entry;
  using EntryList = std::vector<std::shared_ptr<Entry>>;

  ListenerId Add(std::shared_ptr<const EntryList>& list, Listener listener);
  static void Fire(const std::shared_ptr<const EntryList>& list, std::string_view message,
                   std::string_view stackTrace, LogType type);

  mutable std::mutex m_Lock;  // guards both lists and the main-thread id
  std::shared_ptr<const EntryList> m_MainThreadListeners;
  std::shared_ptr<const EntryList> m_ThreadedListeners;
  std::thread::id m_MainThread;
  ListenerId m_NextId = 1;
  std::atomic<bool> m_Echo{true};
  std::mutex m_EchoLock;  // keeps echoed lines whole when threads log together
};

}  // namespace Host
