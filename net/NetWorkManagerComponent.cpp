#include "net/NetWorkManagerComponent.h"

#include "services/ServiceModules.h"

namespace Corvane {

void NetWorkManagerComponent::Awake() {
  m_TcpNetWorkManager = ServiceModules::Get<Corvane::TcpNetWorkManager>();
  m_KcpNetWorkManager = ServiceModules::Get<Corvane::KcpNetWorkManager>();
}

Corvane::TcpNetWorkManager* NetWorkManagerComponent::TcpNetWorkManager() {
  if (!m_TcpNetWorkManager) m_TcpNetWorkManager = ServiceModules::Get<Corvane::TcpNetWorkManager>();
  return m_TcpNetWorkManager;
}

Corvane::KcpNetWorkManager* NetWorkManagerComponent::KcpNetWorkManager() {
  if (!m_KcpNetWorkManager) m_KcpNetWorkManager = ServiceModules::Get<Corvane::KcpNetWorkManager>();
  return m_KcpNetWorkManager;
}

}  // namespace Corvane
