#include "tools/featurescenes/Test3.h"

#include "framework/DebugHandler.h"

namespace Corvane::FeatureScenes {

std::string Test3::Start() {
  DebugHandler::Log("11");
  NObj1 obj;
  const bool first = obj.Execute(1, {std::any(3)});
  const bool second = obj.Execute(2, {std::any(std::string("str3"))});
  return std::string("Test3: NObj1 method 1 (3) ") + (first ? "ran" : "refused") + ", method 2 (\"str3\") " +
         (second ? "ran" : "refused") + ", " + std::to_string(obj.calls) + " calls";
}

}  // namespace Corvane::FeatureScenes
