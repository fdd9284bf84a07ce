#pragma once
// Base of the games' rules: a node that raises its flag once it has decided the match.
#include "framework/CNodeBehaviour.h"

namespace Corvane {

class WoldRule : public CNodeBehaviour {
 public:
  bool Init() override {
    m_IsTrigger = false;
    return CNodeBehaviour::Init();
  }
  void Update(float /*seconds*/) override {}
  bool IsTrigger() const { return m_IsTrigger; }

 protected:
  bool m_IsTrigger = false;
};

}  // namespace Corvane
