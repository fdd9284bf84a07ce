#pragma once
// The name beneath the matchmaking television: changes dissolve the old name away
// and the new one in (0.3 s each way).
#include <string>

#include "platform/host/ui/Text.h"
#include "platform/host/ui/UIDissolve.h"
#include "ui/effects/UIEftBase.h"

namespace Corvane {

class UIEft_TVName : public UIEftBase {
 public:
  static constexpr float FTVACT_DIS = 0.3f;

  Host::Sequence& ChangeText(const std::string& text);
  void SetRndName();
  void SetFinish(const std::string& text);

  Host::UIDissolve* Dissolve();
  Host::Text* TextName();

 private:
  Host::Handle<Host::UIDissolve> m_Dissolve;
  Host::Handle<Host::Text> m_TextName;
};

}  // namespace Corvane
