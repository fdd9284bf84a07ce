#pragma once
// The framework's error type: a message and, optionally, the error that caused it.
#include <exception>
#include <stdexcept>
#include <string>

namespace Corvane {

class CorvaneException : public std::runtime_error {
 public:
  CorvaneException() : std::runtime_error("") {}
  explicit CorvaneException(const std::string& message) : std::runtime_error(message) {}
  explicit CorvaneException(const char* message) : std::runtime_error(message) {}
  CorvaneException(const std::string& message, std::exception_ptr innerException)
      : std::runtime_error(message), m_Inner(std::move(innerException)) {}

  // The error this one wraps; null when there is none.
  const std::exception_ptr& InnerException() const noexcept { return m_Inner; }

 private:
  std::exception_ptr m_Inner;
};

}  // namespace Corvane
