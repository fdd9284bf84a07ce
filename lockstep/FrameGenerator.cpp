/*
 * Gathers commands in one open frame, which a timer tick moves to the closed list for GetGenFrame
 * to hand over. Init must run first, since it hooks GenFrame to the timer.
 */
#include "lockstep/FrameGenerator.h"

#include "lockstep/CommandCommon.h"
#include "lockstep/FrameRecoder.h"
#include "services/GameConstant.h"

namespace Corvane {

bool FrameGenerator::Init() {
  m_FrameId = 1;
  m_CurFrame = FrameRecoder::CreateFrame(m_FrameId);
  m_UpdateTime.Init(GameConstant::DeltaTimeF);
  m_UpdateTime.Evt_Act().Add([this](void*, void*) { GenFrame(); });
  m_Gen_Frame.clear();
  return CBehaviour::Init();
}

void FrameGenerator::Update(float scaled, float /*unscaled*/) { m_UpdateTime.OnUpdate(scaled, nullptr, nullptr); }

void FrameGenerator::SendCommand(const Command& cmd) {
  if (!m_CurFrame) m_CurFrame = FrameRecoder::CreateFrame(m_FrameId);
  // The frame takes ownership of the clone, so the caller keeps its own command.
  m_CurFrame->mutable_commands()->AddAllocated(CommandCommon::Clone(cmd));
}

void FrameGenerator::GenFrame() {
  if (!m_CurFrame) m_CurFrame = FrameRecoder::CreateFrame(m_FrameId);
  m_Gen_Frame.push_back(std::move(m_CurFrame));
  // Frames without commands are closed and numbered too, so ids have no gaps.
  ++m_FrameId;
  m_CurFrame = FrameRecoder::CreateFrame(m_FrameId);
}

std::vector<std::unique_ptr<Frame>> FrameGenerator::GetGenFrame() {
  std::vector<std::unique_ptr<Frame>> frames;
  frames.swap(m_Gen_Frame);
  return frames;
}

}  // namespace Corvane
