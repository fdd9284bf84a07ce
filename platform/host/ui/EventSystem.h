#pragma once
// The UI's pointer input, driven by injected events: down, up, click, move (enter
// and exit) and drag. A pointer hits the topmost raycast target under it (the last
// drawn graphic whose rectangle holds the point, inside every mask above it and let
// by every canvas group above it); the event goes to the first object from that
// target up its parents with a handler of the event, so a target without handlers
// (a blocker) swallows it. One per scene graph, placed on an object like any
// component; Current() finds it.
#include <map>
#include <vector>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/PointerEventData.h"

namespace Host {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;  // of the canvas that draws it
  size_t drawIndex = 0;  // place in the draw order (higher draws later)
};

class EventSystem final : public Component {
 public:
  // Clicks on one object at most this far apart (real time) count as a row.
  static constexpr double kMultiClickSeconds = 0.3;

  EventSystem() = default;

  // The event system of the current scene graph, or none.
  static EventSystem* Current();

  // Every target under the point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 position) const;
  // The topmost target under the point, or none.
  GameObject* TopmostAt(Vector2 position) const;

  void PointerDown(Vector2 position, int pointerId = 0);
  // Up to the pressed object; a click too when the press was not a drag and the
  // release is over the object that took the press's click.
  void PointerUp(Vector2 position, int pointerId = 0);
  void Click(Vector2 position, int pointerId = 0) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
  }
  // Enter and exit for the objects the pointer comes over or leaves; an ongoing
  // press drags (begin drag on the first move).
  void PointerMove(Vector2 position, int pointerId = 0);
  // Down at from, moves in `steps` equal steps to to, up at to.
  void Drag(Vector2 from, Vector2 to, int steps = 4, int pointerId = 0);

  // The first object from `object` up its parents with a handler of H, or none.
  template <class H>
  static GameObject* HandlerOf(GameObject* object) {
    for (GameObject* at = object; at != nullptr;
         at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->GetGameObject() : nullptr)
      if (FindHandler<H>(*at) != nullptr) return at;
    return nullptr;
  }
  // Sends the event to every handler of H on the object itself.
  template <class H, class F>
  static bool Execute(GameObject* object, F&& call) {
    if (object == nullptr) return false;
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->Components())
      if (dynamic_cast<H*>(c.get()) != nullptr && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
    // A handler may destroy the object or others: each is looked up again.
    for (const auto& h : targets)
      if (Component* c = h.Get()) call(*dynamic_cast<H*>(c));
    return !targets.empty();
  }

 private:
  template <class H>
  static H* FindHandler(GameObject& object) {
    for (const auto& c : object.Components())
      if (auto* h = dynamic_cast<H*>(c.get()); h != nullptr && c->IsActiveAndEnabled()) return h;
    return nullptr;
  }
  struct Pointer {
    PointerEventData data;
    Handle<GameObject> press;      // took the down
    Handle<GameObject> clickOn;    // would take a click
    Handle<GameObject> drag;       // takes drag events
    std::vector<Handle<GameObject>> hovered;
    bool down = false;
    Handle<GameObject> lastClick;  // for counting clicks in a row
    double lastClickTime = 0.0;
    int clickCount = 0;
  };
  void UpdateHover(Pointer& p, GameObject* top);

  std::map<int, Pointer> m_Pointers;
};

}  // namespace Host
