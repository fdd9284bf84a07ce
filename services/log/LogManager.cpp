/*
 * Adds the log capture once, when the switch is on, and returns true either way.
 */
#include "services/log/LogManager.h"

#include "platform/host/scene/GameObject.h"
#include "services/log/LogManagerComponent.h"

namespace Corvane {

bool LogManager::Init() {
  if (m_EnableLog && !m_gamelog) {
    m_gamelog = &LogManagerComponent::Instance()->GetGameObject().AddComponent<Corvane::GameLog>();
  }
  return true;
}

}  // namespace Corvane
