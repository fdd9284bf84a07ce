#include "platform/host/engine/LogConsole.h"

#include <algorithm>
#include <cstdio>

namespace Host {

// A listener entry is shared between the list and every firing that took a snapshot
// of the list. `inFlight` counts the calls running now; `removed` stops new ones.
// Both are sequentially consistent so that a firing either sees the removal or is
// seen by the remover's wait.
struct LogConsole::Entry {
  ListenerId id;
  Listener fn;
  std::atomic<int> inFlight{0};
  std::atomic<bool> removed{false};
};

namespace {
// Entries the current thread is calling now, so that a listener removing itself
// does not wait for its own call to end.
thread_local std::vector<const void*> t_Calling;

int OwnCalls(const void* entry) {
  return static_cast<int>(std::count(t_Calling.begin(), t_Calling.end(), entry));
}
}  // namespace

const char* LogTypeName(LogType type) noexcept {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assertion: return "Assertion";
    case LogType::Warning: return "Warning";
    case LogType::Message: return "Message";
    case LogType::Exception: return "Exception";
  }
  return "Unknown";
}

LogConsole& LogConsole::Instance() {
  // Never destroyed: objects torn down at process exit may still log.
  static LogConsole* const console = new LogConsole();
  return *console;
}

LogConsole::LogConsole()
    : m_MainThreadListeners(std::make_shared<EntryList>()),
      m_ThreadedListeners(std::make_shared<EntryList>()),
      m_MainThread(std::this_thread::get_id()) {}

LogConsole::~LogConsole() = default;

void LogConsole::MarkMainThread() {
  std::lock_guard lock(m_Lock);
  m_MainThread = std::this_thread::get_id();
}

bool LogConsole::IsMainThread() const {
  std::lock_guard lock(m_Lock);
  return m_MainThread == std::this_thread::get_id();
}

LogConsole::ListenerId LogConsole::Add(std::shared_ptr<const EntryList>& list, Listener listener) {
  auto entry = std::make_shared<Entry>();
  entry->fn = std::move(listener);
  std::lock_guard lock(m_Lock);
  entry->id = m_NextId++;
  auto next = std::make_shared<EntryList>(*list);
  next->push_back(entry);
  list = std::move(next);
  return entry->id;
}

LogConsole::ListenerId LogConsole::AddMainThreadListener(Listener listener) {
  return Add(m_MainThreadListeners, std::move(listener));
}

LogConsole::ListenerId LogConsole::AddThreadedListener(Listener listener) {
  return Add(m_ThreadedListeners, std::move(listener));
}

void LogConsole::RemoveListener(ListenerId id) {
  std::shared_ptr<Entry> found;
  {
    std::lock_guard lock(m_Lock);
    for (auto* list : {&m_MainThreadListeners, &m_ThreadedListeners}) {
      auto it = std::find_if((*list)->begin(), (*list)->end(),
                             [id](const auto& e) { return e->id == id; });
      if (it == (*list)->end()) continue;
      found = *it;
      auto next = std::make_shared<EntryList>(**list);
      next->erase(next->begin() + (it - (*list)->begin()));
      *list = std::move(next);
      break;
    }
  }
  if (!found) return;
  found->removed.store(true);
  // Calls already running on other threads finish before the caller may free what
  // the listener uses.
  const int own = OwnCalls(found.get());
  while (found->inFlight.load() > own) std::this_thread::yield();
}

void LogConsole::Fire(const std::shared_ptr<const EntryList>& list, std::string_view message,
                      std::string_view stackTrace, LogType type) {
  for (const auto& entry : *list) {
    entry->inFlight.fetch_add(1);
    if (!entry->removed.load()) {
      t_Calling.push_back(entry.get());
      try {
        entry->fn(message, stackTrace, type);
      } catch (...) {
        // A failing observer must not break the code that logged.
      }
      t_Calling.pop_back();
    }
    entry->inFlight.fetch_sub(1);
  }
}

void LogConsole::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  if (Echo()) {
    std::lock_guard lock(m_EchoLock);
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                 message.data());
  }
  std::shared_ptr<const EntryList> mainList;
  std::shared_ptr<const EntryList> threaded;
  bool onMain;
  {
    std::lock_guard lock(m_Lock);
    onMain = m_MainThread == std::this_thread::get_id();
    if (onMain) mainList = m_MainThreadListeners;
    threaded = m_ThreadedListeners;
  }
  if (onMain) Fire(mainList, message, stackTrace, type);
  Fire(threaded, message, stackTrace, type);
}

}  // namespace Host
