#include "net/KcpPeer.h"

#include <span>
#include <string>

#include "protocol/MsgMap.h"

namespace Corvane {

KcpPeer::KcpPeer(const MonotonicClock& clock) : m_Clock(clock) {}

KcpPeer::~KcpPeer() { Dispose(); }

void KcpPeer::Init() {
  Dispose();
  {
    std::lock_guard lock(m_TickLock);
    m_KService = std::make_unique<Corvane::KService>(m_Clock);
  }
  m_SendQueue.Clear();
  m_RecvQueue.Clear();
  // Idle sleep 1 ms, one tick per millisecond; an error ends the worker for good.
  m_ThreadUpdate = std::make_unique<CThread>();
  m_ThreadUpdate->Init("Thread_Update", 1, [this](float) {
    std::lock_guard lock(m_TickLock);
    ThreadUpdate();
  }, 1);
}

void KcpPeer::ThreadUpdate() {
  if (!m_KService) return;
  m_KService->Update();
  m_SendQueue.Switch();
  while (!m_SendQueue.Empty()) {
    MsgBase::Handle msg = m_SendQueue.Pop();
    // One envelope is one KCP message; the handle recycles envelope and pooled body.
    const std::vector<std::uint8_t> bytes = msg->Serialize();
    if (m_KChannel && !bytes.empty()) {
      m_KChannel->KcpSend(reinterpret_cast<const char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
    }
  }
}

void KcpPeer::OnKcpMessage(std::vector<char>&& bytes) {
  MsgBase::Handle msg = MsgBase::Create();
  const std::span<const std::uint8_t> frame(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (!msg->CheckMsgHead(frame)) return;
  // The frame answers and pings are parsed here, off the main thread.
  if (const MessageType type = MsgMap::Instance().GetMsgType(msg->MsgHead().m_msgid)) {
    if (!msg->Deserialize(type)) return;
  }
  m_RecvQueue.Push(std::move(msg));
}

void KcpPeer::Connect(const IPEndPoint& remote) {
  std::lock_guard lock(m_TickLock);
  if (!m_KService) return;
  if (m_KChannel) {
    if (m_KService->GetKChannel(m_KChannel->Id) != nullptr) return;
    m_KChannel->Dispose();
    m_KChannel.reset();
  }
  m_KChannel = m_KService->ConnectChannel(remote);
  m_KChannel->Kcp_Rv_Act = [this](Corvane::KChannel&, std::vector<char>&& bytes) { OnKcpMessage(std::move(bytes)); };
  m_HasChannel = true;
}

void KcpPeer::KcpSend(MsgBase::Handle msg) {
  if (!msg || !m_HasChannel.load()) return;  // the handle recycles it
  m_SendQueue.Push(std::move(msg));
}

void KcpPeer::DisConnect() {
  std::lock_guard lock(m_TickLock);
  if (!m_KChannel) return;
  m_KChannel->Dispose();
  // Also out of the service's table, which would otherwise keep every old channel.
  if (m_KService) m_KService->Remove(m_KChannel->Id);
  m_KChannel.reset();
  m_HasChannel = false;
}

void KcpPeer::UpdateRecvMainThread() {
  m_RecvQueue.Switch();
  while (!m_RecvQueue.Empty()) {
    MsgBase::Handle msg = m_RecvQueue.Pop();
    if (Act_Receive) Act_Receive(*msg);
  }
}

void KcpPeer::Dispose() {
  if (m_ThreadUpdate) m_ThreadUpdate->Dispose();
  std::lock_guard lock(m_TickLock);
  m_KChannel.reset();
  m_HasChannel = false;
  if (m_KService) {
    m_KService->Dispose();
    m_KService.reset();
  }
  m_SendQueue.Clear();
  m_RecvQueue.Clear();
}

std::shared_ptr<Corvane::KChannel> KcpPeer::KChannel() const {
  std::lock_guard lock(m_TickLock);
  return m_KChannel;
}

}  // namespace Corvane
