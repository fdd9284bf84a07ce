#pragma once
#include <cstdint>
#include <memory>

#include "framework/EventPool.h"
#include "framework/GameEventArgs.h"

namespace Corvane {

// The framework's event service.
class IEventManager {
 public:
  using Handler = EventPool<GameEventArgs>::Handler;

  virtual ~IEventManager() = default;
  virtual int32_t Count() const = 0;
  virtual bool Check(int32_t id, const Handler& handler) const = 0;
  virtual void Subscribe(int32_t id, const Handler& handler) = 0;
  virtual void Unsubscribe(int32_t id, const Handler& handler) = 0;
  virtual void Fire(void* sender, std::shared_ptr<GameEventArgs> e) = 0;
  virtual void FireNow(void* sender, GameEventArgs& e) = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

}  // namespace Corvane
