#include "framework/JsonUtils.h"

#include "framework/CorvaneException.h"
#include "framework/logging/ILog.h"

namespace Corvane {

void JsonUtils::ThrowReadFailure(const std::exception& cause) {
  throw CorvaneException("JsonDeserialize type: " + Logging::ExceptionText(cause), std::current_exception());
}

}  // namespace Corvane
