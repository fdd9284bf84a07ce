#pragma once
// The logger that writes to the host's log console: Debug and Info as messages,
// Warn as warnings, Error and Fatal as errors. It adds nothing to the text except
// the exception suffix. The formatted forms write nothing.
#include <atomic>

#include "framework/logging/ILog.h"

namespace Corvane::Logging {

class HostLog final : public ILog {
 public:
  HostLog() = default;

  bool IsDebugEnabled() const override { return m_IsDebugEnabled.load(std::memory_order_relaxed); }
  void IsDebugEnabled(bool value) override { m_IsDebugEnabled.store(value, std::memory_order_relaxed); }
  bool IsErrorEnabled() const override { return m_IsErrorEnabled.load(std::memory_order_relaxed); }
  void IsErrorEnabled(bool value) override { m_IsErrorEnabled.store(value, std::memory_order_relaxed); }
  bool IsFatalEnabled() const override { return m_IsFatalEnabled.load(std::memory_order_relaxed); }
  void IsFatalEnabled(bool value) override { m_IsFatalEnabled.store(value, std::memory_order_relaxed); }
  bool IsInfoEnabled() const override { return m_IsInfoEnabled.load(std::memory_order_relaxed); }
  void IsInfoEnabled(bool value) override { m_IsInfoEnabled.store(value, std::memory_order_relaxed); }
  bool IsWarnEnabled() const override { return m_IsWarnEnabled.load(std::memory_order_relaxed); }
  void IsWarnEnabled(bool value) override { m_IsWarnEnabled.store(value, std::memory_order_relaxed); }

  // When on, Debug records are written by a background thread and Debug returns
  // before its record is written. The other levels stay synchronous.
  bool IsAsync() const { return m_IsAsync.load(std::memory_order_relaxed); }
  void IsAsync(bool value) { m_IsAsync.store(value, std::memory_order_relaxed); }

#define CORVANE_HOSTLOG_LEVEL(Level)                                                             \
  void Level(std::string_view message) override;                                               \
  void Level(std::string_view message, const std::exception& exception) override;              \
  void Level##Format(std::string_view, std::string_view) override {}                            \
  void Level##Format(std::string_view, FormatArgs) override {}                                  \
  void Level##Format(const std::locale&, std::string_view, FormatArgs) override {}              \
  void Level##Format(std::string_view, std::string_view, std::string_view) override {}          \
  void Level##Format(std::string_view, std::string_view, std::string_view, std::string_view)    \
      override {}
  CORVANE_HOSTLOG_LEVEL(Debug)
  CORVANE_HOSTLOG_LEVEL(Error)
  CORVANE_HOSTLOG_LEVEL(Fatal)
  CORVANE_HOSTLOG_LEVEL(Info)
  CORVANE_HOSTLOG_LEVEL(Warn)
#undef CORVANE_HOSTLOG_LEVEL

 private:
  std::atomic<bool> m_IsDebugEnabled{true};
  std::atomic<bool> m_IsErrorEnabled{true};
  std::atomic<bool> m_IsFatalEnabled{true};
  std::atomic<bool> m_IsInfoEnabled{true};
  std::atomic<bool> m_IsWarnEnabled{true};
  std::atomic<bool> m_IsAsync{false};
};

}  // namespace Corvane::Logging
