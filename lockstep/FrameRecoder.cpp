/*
 * Stores the frames that hold commands in rising id order, while the end id also counts the empty
 * ones. Frames arrive through PushBackFrame during play or LoadReplayData from a saved match, and
 * GetFrameById reads them back with a cursor that suits rising ids.
 */
#include "lockstep/FrameRecoder.h"

#include <string>

#include "framework/DebugHandler.h"
#include "services/GameConstant.h"

namespace Corvane {

std::unique_ptr<Frame> FrameRecoder::CreateFrame(uint32_t id) {
  auto frame = std::make_unique<Frame>();
  frame->set_frame_id(id);
  return frame;
}

bool FrameRecoder::Load(const Corvane::StartGame_Data& data) {
  m_StartGame_Data = data;
  return true;
}

void FrameRecoder::ResetFrame(int capacity) {
  m_List_Frame.clear();
  m_List_Frame.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
  m_Cursor = 0;
}

void FrameRecoder::PushBackFrame(std::unique_ptr<Frame> frame) {
  if (!frame) return;
  const uint32_t id = frame->frame_id();
  // Late and repeated frames are dropped: after frame 7, another 7 or a 6 changes nothing. This
  // also keeps the unsigned subtraction below from wrapping.
  if (id <= m_End_FrameId) return;
  if (id - m_End_FrameId > static_cast<uint32_t>(GameConstant::RecoderCapacity)) {
    DebugHandler::LogWarning("Frame id " + std::to_string(id) + " too far beyond " +
                             std::to_string(m_End_FrameId));
    return;
  }
  m_End_FrameId = id;
  // With commands only in frame 2, pushing 1 to 3 stores one frame and leaves the end id at 3.
  if (frame->commands_size() > 0) m_List_Frame.push_back(std::move(frame));
}

void FrameRecoder::PushBackFrame(std::vector<std::unique_ptr<Frame>> frames) {
  for (auto& frame : frames) PushBackFrame(std::move(frame));
}

const Frame* FrameRecoder::GetFrameById(uint32_t id) {
  // A lookup behind the cursor (a replay restarted, a test stepping back) starts over.
  if (m_Cursor > m_List_Frame.size() ||
      (m_Cursor > 0 && m_List_Frame[m_Cursor - 1]->frame_id() >= id))
    m_Cursor = 0;
  while (m_Cursor < m_List_Frame.size() && m_List_Frame[m_Cursor]->frame_id() < id) ++m_Cursor;
  // A miss leaves the cursor on the next higher id: with 2 and 5 stored, asking for 3 returns null
  // and the search for 4 resumes at 5.
  if (m_Cursor < m_List_Frame.size() && m_List_Frame[m_Cursor]->frame_id() == id)
    return m_List_Frame[m_Cursor++].get();
  return nullptr;
}

std::vector<std::unique_ptr<Frame>> FrameRecoder::GetCurToEndFrame(uint32_t id) const {
  std::vector<std::unique_ptr<Frame>> frames;
  for (const auto& frame : m_List_Frame) {
    if (frame->frame_id() > id) frames.push_back(std::make_unique<Frame>(*frame));
  }
  // The closing empty frame carries the end id, so the receiver learns how far the match ran even
  // when the last frames had no commands.
  frames.push_back(CreateFrame(m_End_FrameId));
  return frames;
}

float FrameRecoder::End_FrameTime() const {
  return static_cast<float>(m_End_FrameId) * GameConstant::DeltaTimeF;
}

ReplayData FrameRecoder::SaveToReplayData() const {
  ReplayData data;
  data.set_end_frameid(m_End_FrameId);
  data.mutable_list_frame()->Reserve(static_cast<int>(m_List_Frame.size()));
  for (const auto& frame : m_List_Frame) *data.add_list_frame() = *frame;
  *data.mutable_m_startgame_data() = m_StartGame_Data;
  return data;
}

void FrameRecoder::LoadReplayData(const ReplayData& data) {
  m_List_Frame.clear();
  m_Cursor = 0;
  m_End_FrameId = data.end_frameid();
  uint32_t last = 0;
  int skipped = 0;
  for (const auto& frame : data.list_frame()) {
    // Keeps the ids strictly rising and within the end id, as the cursor search needs. With an end
    // id of 10, frames 3, 3, 12 and 5 with commands leave 3 and 5.
    if (frame.frame_id() <= last || frame.frame_id() > m_End_FrameId || frame.commands_size() == 0) {
      ++skipped;
      continue;
    }
    last = frame.frame_id();
    m_List_Frame.push_back(std::make_unique<Frame>(frame));
  }
  if (skipped > 0) DebugHandler::LogWarning("Replay frames skipped: " + std::to_string(skipped));
  m_StartGame_Data = data.m_startgame_data();
}

bool PlayerRecoder::Init() {
  ResetFrame(GameConstant::RecoderCapacity);
  return FrameRecoder::Init();
}

void PlayerRecoder::ResetFrame(int capacity) {
  FrameRecoder::ResetFrame(capacity);
  // Without this, a new match's frames, numbered from 1 again, would be dropped as old.
  m_End_FrameId = 0;
}

}  // namespace Corvane
