#include "platform/host/engine/Engine.h"

#include "platform/host/engine/FrameDriver.h"
#include "platform/host/tween/TweenManager.h"

namespace Host {

namespace {
Engine* s_Current = nullptr;
}

Engine::Engine(bool ownGraphBecomesCurrent)
    : m_Previous(s_Current),
      m_Graph(ownGraphBecomesCurrent),
      m_Tweens(std::make_unique<TweenManager>()), m_Driver(std::make_unique<FrameDriver>(*this)) {
  m_Graph.m_Engine = this;
  s_Current = this;
}

Engine::~Engine() {
  // OnDisable and OnDestroy may use the tweens, routines or clock of the engine.
  m_Graph.DestroyAll();
  m_Driver.reset();
  m_Tweens->KillAll();
  if (s_Current == this) {
    s_Current = m_Previous;
  } else {
    // Out of order: unlink it from the chain, leaving no pointer to it behind.
    for (Engine* e = s_Current; e != nullptr; e = e->m_Previous)
      if (e->m_Previous == this) e->m_Previous = m_Previous;
  }
}

Engine& Engine::Current() {
  if (s_Current != nullptr) return *s_Current;
  static Engine* fallback = new Engine(!SceneGraph::HasCurrent());
  return *fallback;
}

}  // namespace Host
