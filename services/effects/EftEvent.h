#pragma once
// A chain of listeners on one show event. Listeners are held by address (their
// owners keep them, bound once), so adding and removing per play allocates
// nothing once the chain has room; a listener may remove itself while it runs.
#include <algorithm>
#include <functional>
#include <vector>

namespace Corvane {

template <class Arg>
class EftEvent {
 public:
  using Handler = std::function<void(Arg)>;

  void Add(const Handler* handler) {
    if (handler) m_Handlers.push_back(handler);
  }
  void Remove(const Handler* handler) {
    auto it = std::find(m_Handlers.begin(), m_Handlers.end(), handler);
    if (it == m_Handlers.end()) return;
    if (m_Firing) {
      *it = nullptr;  // compacted once the firing ends
    } else {
      m_Handlers.erase(it);
    }
  }
  bool Empty() const {
    return std::none_of(m_Handlers.begin(), m_Handlers.end(), [](const Handler* h) { return h != nullptr; });
  }
  // Listeners added meanwhile are not called in this firing.
  void Invoke(Arg arg) {
    const size_t count = m_Handlers.size();
    ++m_Firing;
    for (size_t i = 0; i < count && i < m_Handlers.size(); ++i) {
      if (const Handler* h = m_Handlers[i]) (*h)(arg);
    }
    if (--m_Firing == 0) m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), nullptr), m_Handlers.end());
  }

 private:
  std::vector<const Handler*> m_Handlers;
  int m_Firing = 0;
};

}  // namespace Corvane
