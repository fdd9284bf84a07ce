#include "ui/guides/Guild_EvtPass.h"

namespace Corvane {

template <class H, class F>
bool Guild_EvtPass::Pass(Host::PointerEventData& e, F&& call) {
  Host::EventSystem* events = Host::EventSystem::Current();
  if (events == nullptr || Res_Name.empty()) return false;
  Host::GameObject* self = &GetGameObject();
  bool passed = false;
  for (const Host::RaycastResult& hit : events->RaycastAll(e.position)) {
    if (hit.gameObject == self || hit.gameObject->Name() != Res_Name) continue;
    Host::EventSystem::Execute<H>(hit.gameObject, call);
    passed = true;
  }
  return passed;
}

void Guild_EvtPass::OnPointerDown(Host::PointerEventData& e) {
  Pass<Host::IPointerDownHandler>(e, [&](Host::IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void Guild_EvtPass::OnPointerUp(Host::PointerEventData& e) {
  Pass<Host::IPointerUpHandler>(e, [&](Host::IPointerUpHandler& h) { h.OnPointerUp(e); });
}

void Guild_EvtPass::OnPointerClick(Host::PointerEventData& e) {
  // Only a click that reached the named object advances the guide; one beside it
  // is swallowed like any other touch. Copied: the action may reset the pass.
  if (!Pass<Host::IPointerClickHandler>(e, [&](Host::IPointerClickHandler& h) { h.OnPointerClick(e); })) return;
  if (auto act = Act_Guild_Tg) act();
}

}  // namespace Corvane
