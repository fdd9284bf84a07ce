#include "tools/loadtest/PKcpSendCommand.h"

#include "tools/loadtest/LoadStats.h"

namespace Corvane::LoadTest {

void PKcpSendCommand::SendCommand(const Command& cmd) {
  if (m_KcpPeer == nullptr) return;
  Command_Msg msg;
  *msg.mutable_m_cmd() = cmd;
  if (m_KcpPeer->Send(MsgBase::CreateMsgBase(NetMsgEnum::Command_Msg, std::move(msg))) && m_Stats) m_Stats->Sent();
}

void PKcpSendCommand::GetNextFrame_Cmd(uint32_t curFrameId) {
  if (m_KcpPeer == nullptr) return;
  GetNextFrame_Req req;
  req.set_m_curframeid(curFrameId);
  if (m_KcpPeer->Send(MsgBase::CreateMsgBase(NetMsgEnum::GetNextFrame_Req, std::move(req))) && m_Stats) m_Stats->Sent();
}

}  // namespace Corvane::LoadTest
