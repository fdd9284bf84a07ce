/*
 * Wraps commands and frame requests in message envelopes and queues them on the KCP link, which is
 * looked up on first use. While there is no link, both kinds of send are dropped silently.
 */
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
  // A link once found is kept, so a later SetPeerSource does not affect this sender; a null answer
  // is asked for again on the next send.
  if (m_Peer == nullptr && PeerSource()) m_Peer = PeerSource()();
  return m_Peer;
}

void KcpSendCommand::SendCommand(const Command& cmd) {
  IKcpCommandPeer* peer = KcpNetWorkManager();
  if (peer == nullptr) return;
  // The body is filled before the envelope is moved away, as the peer owns it from then on.
  auto [msg, body] = MsgBase::CreateMsgBase_InPlace<Command_Msg>(Command_Msg_Id);
  *body.mutable_m_cmd() = cmd;
  peer->KcpSend(std::move(msg));
}

void KcpSendCommand::GetNextFrame_Cmd(uint32_t curFrameId) {
  IKcpCommandPeer* peer = KcpNetWorkManager();
  if (peer == nullptr) return;
  auto [msg, req] = MsgBase::CreateMsgBase_InPlace<GetNextFrame_Req>(GetNextFrame_Req_Id);
  req.set_m_curframeid(curFrameId);
  peer->KcpSend(std::move(msg));
}

}  // namespace Corvane
