#pragma once
#include "platform/host/scene/GameObject.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/Transform.h"

namespace Corvane {

// True while the particle system, or one below it, still shows particles.
inline bool ParticleTreeAlive(const Host::Transform& at) {
  if (const auto* ps = at.GetGameObject().GetComponent<Host::ParticleSystem>(); ps && ps->IsAlive()) return true;
  for (size_t i = 0; i < at.ChildCount(); ++i) {
    if (ParticleTreeAlive(at.GetChild(i))) return true;
  }
  return false;
}

}  // namespace Corvane
