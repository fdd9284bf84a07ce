/*
 * Construction switches the console's echo off and adds a listener that appends each message to a
 * list under a mutex and then signals a condition variable. Tests take a copy of that list at
 * once, or block until enough records have come.
 */
#pragma once
// Records what reaches the host's log console while a test runs.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/engine/LogConsole.h"

struct ConsoleRecord {
  std::string text;
  Host::LogType type;
  std::thread::id thread;
};

class ConsoleRecorder {
 public:
  ConsoleRecorder() {
    Host::LogConsole::Instance().SetEcho(false);
    m_Id = Host::LogConsole::Instance().AddThreadedListener(
        [this](std::string_view message, std::string_view, Host::LogType type) {
          {
            std::lock_guard lock(m_Lock);
            m_Records.push_back({std::string(message), type, std::this_thread::get_id()});
          }
          // Signalled after the lock is released, so a woken waiter can take the mutex at once.
          m_Changed.notify_all();
        });
  }
  ~ConsoleRecorder() {
    // The listener captures this, so it goes before the members it writes to are destroyed.
    Host::LogConsole::Instance().RemoveListener(m_Id);
    Host::LogConsole::Instance().SetEcho(true);
  }

  std::vector<ConsoleRecord> Records() {
    std::lock_guard lock(m_Lock);
    return m_Records;
  }

  // Waits until at least `count` records arrived.
  std::vector<ConsoleRecord> WaitFor(size_t count) {
    std::unique_lock lock(m_Lock);
    m_Changed.wait(lock, [&] { return m_Records.size() >= count; });
    return m_Records;
  }

 private:
  Host::LogConsole::ListenerId m_Id = 0;
  std::mutex m_Lock;
  std::condition_variable m_Changed;
  std::vector<ConsoleRecord> m_Records;
};
