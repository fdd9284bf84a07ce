#pragma once
// A dissolving text; changing its text is not supported (SetNewText does nothing).
#include <string>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/Text.h"

namespace Corvane {

class DissolveUIText : public Host::Component {
 public:
  void SetNewText(const std::string& /*text*/) {}
  Host::Text* Text() {
    if (!m_text) m_text = GetGameObject().GetComponent<Host::Text>();
    return m_text.Get();
  }

 private:
  Host::Handle<Host::Text> m_text;
};

}  // namespace Corvane
