#pragma once
// A logger with five levels. Messages arrive as text already rendered by the caller
// (DebugHandler renders objects on the calling thread), so a logger never reads a
// caller's object later from another thread.
#include <exception>
#include <locale>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Logging {

using FormatArgs = std::span<const std::string>;

class ILog {
 public:
  virtual ~ILog() = default;

  virtual bool IsDebugEnabled() const = 0;
  virtual void IsDebugEnabled(bool value) = 0;
  virtual bool IsErrorEnabled() const = 0;
  virtual void IsErrorEnabled(bool value) = 0;
  virtual bool IsFatalEnabled() const = 0;
  virtual void IsFatalEnabled(bool value) = 0;
  virtual bool IsInfoEnabled() const = 0;
  virtual void IsInfoEnabled(bool value) = 0;
  virtual bool IsWarnEnabled() const = 0;
  virtual void IsWarnEnabled(bool value) = 0;

// Each level has a plain form, an exception form and five formatted forms.
#define CORVANE_ILOG_LEVEL(Level)                                                              \
  virtual void Level(std::string_view message) = 0;                                            \
  virtual void Level(std::string_view message, const std::exception& exception) = 0;           \
  virtual void Level##Format(std::string_view format, std::string_view arg0) = 0;              \
  virtual void Level##Format(std::string_view format, FormatArgs args) = 0;                    \
  virtual void Level##Format(const std::locale& provider, std::string_view format,             \
                             FormatArgs args) = 0;                                             \
  virtual void Level##Format(std::string_view format, std::string_view arg0,                   \
                             std::string_view arg1) = 0;                                       \
  virtual void Level##Format(std::string_view format, std::string_view arg0,                   \
                             std::string_view arg1, std::string_view arg2) = 0;
  CORVANE_ILOG_LEVEL(Debug)
  CORVANE_ILOG_LEVEL(Error)
  CORVANE_ILOG_LEVEL(Fatal)
  CORVANE_ILOG_LEVEL(Info)
  CORVANE_ILOG_LEVEL(Warn)
#undef CORVANE_ILOG_LEVEL
};

// The text form of an error as loggers print it.
std::string ExceptionText(const std::exception& exception);

}  // namespace Corvane::Logging
