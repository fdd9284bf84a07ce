/*
 * Forwards pointer events to callbacks held in a single list. The handler overrides differ only in
 * the type they pass to Fire, which runs the entries with that type in list order. Code fills the
 * list through Add or edits it directly through Triggers.
 */
#pragma once
// Callbacks by pointer event type on one object, for objects that are not controls.
// Entries are code's, so a copy starts without any.
#include <functional>
#include <vector>

#include "platform/host/ui/PointerEventData.h"
#include "platform/host/scene/Component.h"

namespace Host {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    // May be empty: Fire skips such an entry instead of calling it.
    std::function<void(PointerEventData&)> callback;
  };

  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new EventTrigger(*this)); }
  EventTrigger() = default;

  // Hands out the live list, so changes made through it take effect from the next event on.
  std::vector<Entry>& Triggers() { return m_Entries; }
  void Add(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
    m_Entries.push_back({type, std::move(callback)});
  }

  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

 private:
  // Leaves m_Entries out, since the callbacks may capture objects that belong to the original.
  EventTrigger(const EventTrigger& other) : Component(other) {}
  void Fire(EventTriggerType type, PointerEventData& e) {
    // The copy fixes who is called for this event: an entry added by a callback first runs on the
    // next event, and one removed meanwhile still runs now.
    const auto entries = m_Entries;  // a callback may change the list
    for (const Entry& entry : entries)
      if (entry.eventID == type && entry.callback) entry.callback(e);
  }
  std::vector<Entry> m_Entries;
};

}  // namespace Host
