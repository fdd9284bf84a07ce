#include "net/NetWorkManagerComponent.h"

#include "services/ServiceModules.h"

namespace Corvane {

void NetWorkManagerComponent::Awake() {
  m_TcpNetWorkManager = ServiceModules::Get<Corvane::TcpNetWorkManager>();
  m_KcpNetWorkManager = ServiceModules::Get<Corvane::KcpNetWorkManager>();
  // The online match's command sender finds the frame-server link here.
  KcpSendCommand::SetPeerSource([] { return NetWorkManagerComponent::Instance()->KcpNetWorkManager(); });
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
