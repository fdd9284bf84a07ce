/*
 * Looks up the two link managers in the module registry, caches the pointers and tells the command
 * sender where to find the frame-server link. The getters repeat the lookup while a cached pointer
 * is null, so they also work before Awake has filled it.
 */
#include "net/NetWorkManagerComponent.h"

#include "framework/ModuleRegistry.h"

namespace Corvane {

void NetWorkManagerComponent::Awake() {
  m_TcpNetWorkManager = ModuleRegistry::Current().GetModule<Corvane::TcpNetWorkManager>();
  m_KcpNetWorkManager = ModuleRegistry::Current().GetModule<Corvane::KcpNetWorkManager>();
  // The online match's command sender finds the frame-server link here.
  KcpSendCommand::SetPeerSource([] { return NetWorkManagerComponent::Instance()->KcpNetWorkManager(); });
}

Corvane::TcpNetWorkManager* NetWorkManagerComponent::TcpNetWorkManager() {
  if (!m_TcpNetWorkManager) m_TcpNetWorkManager = ModuleRegistry::Current().GetModule<Corvane::TcpNetWorkManager>();
  return m_TcpNetWorkManager;
}

Corvane::KcpNetWorkManager* NetWorkManagerComponent::KcpNetWorkManager() {
  if (!m_KcpNetWorkManager) m_KcpNetWorkManager = ModuleRegistry::Current().GetModule<Corvane::KcpNetWorkManager>();
  return m_KcpNetWorkManager;
}

}  // namespace Corvane
