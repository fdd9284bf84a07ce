#pragma once
// A required argument was missing. Carries the parameter's name like the platform
// error it stands for: "Value cannot be null. (Parameter '<name>')".
#include <stdexcept>
#include <string>

namespace Corvane {

class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(const std::string& paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
        m_ParamName(paramName) {}

  const std::string& ParamName() const noexcept { return m_ParamName; }

 private:
  std::string m_ParamName;
};

}  // namespace Corvane
