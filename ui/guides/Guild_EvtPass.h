#pragma once
// Touch pass-through of a guide's mask: a press, release or click on the mask is
// cast into every UI target under the pointer and given only to the object named
// Res_Name, so the mask blocks everything but that object. After a click passed
// through to that object, Act_Guild_Tg runs. EventPass swallows every pointer event it gets, and
// can hand one to whatever lies under it.
#include <functional>
#include <string>

#include "platform/host/scene/Component.h"
#include "platform/host/ui/EventSystem.h"
#include "platform/host/ui/PointerEventData.h"

namespace Corvane {

class Guild_EvtPass : public Host::Component,
                      public Host::IPointerDownHandler,
                      public Host::IPointerUpHandler,
                      public Host::IPointerClickHandler {
 public:
  std::string Res_Name;
  std::function<void()> Act_Guild_Tg;

  void OnPointerDown(Host::PointerEventData& e) override;
  void OnPointerUp(Host::PointerEventData& e) override;
  void OnPointerClick(Host::PointerEventData& e) override;

 private:
  // Runs the event on every hit named Res_Name, the mask's own object excepted (a
  // name that names the mask must not send the event back into this pass).
  template <class H, class F>
  bool Pass(Host::PointerEventData& e, F&& call);
};

class EventPass : public Host::Component,
                  public Host::IPointerDownHandler,
                  public Host::IPointerUpHandler,
                  public Host::IPointerClickHandler,
                  public Host::IBeginDragHandler,
                  public Host::IDragHandler,
                  public Host::IEndDragHandler {
 public:
  void OnPointerDown(Host::PointerEventData&) override {}
  void OnPointerUp(Host::PointerEventData&) override {}
  void OnPointerClick(Host::PointerEventData&) override {}
  void OnBeginDrag(Host::PointerEventData&) override {}
  void OnDrag(Host::PointerEventData&) override {}
  void OnEndDrag(Host::PointerEventData&) override {}

  // Runs the event on every target under the pointer but the pointer's current
  // object.
  template <class H, class F>
  static void PassEvent(Host::PointerEventData& e, F&& call) {
    Host::EventSystem* events = Host::EventSystem::Current();
    if (events == nullptr) return;
    for (const Host::RaycastResult& hit : events->RaycastAll(e.position))
      if (hit.gameObject != e.pointerEnter) Host::EventSystem::Execute<H>(hit.gameObject, call);
  }
};

}  // namespace Corvane
