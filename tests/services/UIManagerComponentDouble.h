#pragma once
// TEST DOUBLE of the UI's manager component (the real one is the UI library's
// UIManagerComponent): records the calls the services make on it, in order.
#include <string>
#include <vector>

#include "services/quality/IUIManagerComponent.h"

namespace Corvane::Testing {

class UIManagerComponentDouble : public IUIManagerComponent {
 public:
  std::vector<std::string> calls;  // a test may add its own entries to check the order

  void SetUIFactor() override { calls.push_back("SetUIFactor"); }
};

}  // namespace Corvane::Testing
