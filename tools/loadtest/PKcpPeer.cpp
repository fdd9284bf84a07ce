#include "tools/loadtest/PKcpPeer.h"

namespace Corvane::LoadTest {

void PKcpPeer::Connect(const IPEndPoint& remote) {
  if (m_Service == nullptr || m_Channel) return;
  m_Channel = m_Service->ConnectChannel(remote);
  std::weak_ptr<std::vector<std::vector<char>>> inbox = m_Received;
  m_Channel->Kcp_Rv_Act = [inbox](KChannel&, std::vector<char>&& bytes) {
    if (auto held = inbox.lock()) held->push_back(std::move(bytes));
  };
}

bool PKcpPeer::Send(MsgBase::Handle msg) {
  if (!msg || m_Service == nullptr || !m_Channel || m_Channel->IsDisposed()) return false;
  const std::span<const std::uint8_t> frame = msg->SerializeView();
  if (frame.empty()) return false;
  m_Channel->KcpSend(reinterpret_cast<const char*>(frame.data()), 0, static_cast<int>(frame.size()));
  return true;
}

void PKcpPeer::CloseChannel() {
  if (!m_Channel) return;
  m_Channel->Kcp_Rv_Act = nullptr;
  m_Channel->Dispose();
  if (m_Service != nullptr) m_Service->Remove(m_Channel->Id);
  m_Channel.reset();
}

void PKcpPeer::Dispose() {
  CloseChannel();
  m_Service = nullptr;
  m_Received->clear();
}

std::vector<std::vector<char>> PKcpPeer::TakeReceived() {
  std::vector<std::vector<char>> taken;
  taken.swap(*m_Received);
  return taken;
}

}  // namespace Corvane::LoadTest
