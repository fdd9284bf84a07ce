#pragma once
// Game events over one pool that allows ids without handlers and several handlers
// per id (not the same one twice).
#include "framework/IEventManager.h"

namespace Corvane {

class EventManager : public IEventManager {
 public:
  EventManager() : m_EventPool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler) {}

  int32_t Count() const override { return m_EventPool.Count(); }
  bool Check(int32_t id, const Handler& handler) const override { return m_EventPool.Check(id, handler); }
  void Subscribe(int32_t id, const Handler& handler) override { m_EventPool.Subscribe(id, handler); }
  void Unsubscribe(int32_t id, const Handler& handler) override { m_EventPool.Unsubscribe(id, handler); }
  void Fire(void* sender, std::shared_ptr<GameEventArgs> e) override { m_EventPool.Fire(sender, std::move(e)); }
  void FireNow(void* sender, GameEventArgs& e) override { m_EventPool.FireNow(sender, e); }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    m_EventPool.Update(elapseSeconds, realElapseSeconds);
  }
  void Shutdown() override { m_EventPool.Shutdown(); }

 private:
  EventPool<GameEventArgs> m_EventPool;
};

}  // namespace Corvane
