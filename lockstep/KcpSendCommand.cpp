#include "lockstep/KcpSendCommand.h"

namespace Corvane {
namespace {
std::function<IKcpCommandPeer*()>& PeerSource() {
  static std::function<IKcpCommandPeer*()> source;
  return source;
}
}  // namespace

void KcpSendCommand::SetPeerSource(std::function<IKcpCommandPeer*()> source) {
  PeerSource() = std::move(source);
}

IKcpCommandPeer* KcpSendCommand::KcpNetWorkManager() {
  if (m_Peer == nullptr && PeerSource()) m_Peer = PeerSource()();
  return m_Peer;
}

void KcpSendCommand::SendCommand(const Command& cmd) {
  IKcpCommandPeer* peer = KcpNetWorkManager();
  if (peer == nullptr) return;
  auto msg = MessagePool::Instance().Fetch<Command_Msg>();
  *msg->mutable_m_cmd() = cmd;
  peer->KcpSend(MsgBase::CreateMsgBase_NoAlloc(Command_Msg_Id, std::move(msg)));
}

void KcpSendCommand::GetNextFrame_Cmd(uint32_t curFrameId) {
  IKcpCommandPeer* peer = KcpNetWorkManager();
  if (peer == nullptr) return;
  auto req = MessagePool::Instance().Fetch<GetNextFrame_Req>();
  req->set_m_curframeid(curFrameId);
  peer->KcpSend(MsgBase::CreateMsgBase_NoAlloc(GetNextFrame_Req_Id, std::move(req)));
}

}  // namespace Corvane
