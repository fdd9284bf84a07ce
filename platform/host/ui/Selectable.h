#pragma once
// Base of the controls a pointer works: they answer only while interactable, active
// and enabled, and no canvas group above them turns interaction off.
#include <functional>
#include <vector>

#include "platform/host/scene/Component.h"

namespace Host {

// A list of callbacks, called in the order they were added.
template <class... A>
class UIEvent {
 public:
  void AddListener(std::function<void(A...)> f) { m_Calls.push_back(std::move(f)); }
  void RemoveAllListeners() { m_Calls.clear(); }
  size_t ListenerCount() const { return m_Calls.size(); }
  // Walks a copy: a callback may add or remove listeners.
  void Invoke(A... args) const {
    const auto calls = m_Calls;
    for (const auto& f : calls) f(args...);
  }

 private:
  std::vector<std::function<void(A...)>> m_Calls;
};

class Selectable : public Component {
 public:
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool on) { m_Interactable = on; }
  // Interactable, live, and let by every canvas group above.
  bool IsInteractable() const;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) = default;

 private:
  bool m_Interactable = true;
};

}  // namespace Host
