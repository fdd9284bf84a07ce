#pragma once
// The frame store of a match: the newest accepted frame id, the frames that carry
// commands (in ascending id order), lookup by id for each turn, and replay data.
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/CBehaviour.h"
#include "lockstep/LockstepRecords.h"

namespace Corvane {

class FrameRecoder : public CBehaviour {
 public:
  static std::unique_ptr<Frame> CreateFrame(uint32_t id);

  virtual bool Load(const Corvane::StartGame_Data& data);
  // Empties the stored list and reserves capacity frames.
  virtual void ResetFrame(int capacity);

  // Accepts a frame newer than the newest: it becomes the newest id, and is kept
  // when it carries commands. Older or equal ids, and ids implausibly far ahead
  // (more than the recorder capacity), are dropped.
  void PushBackFrame(std::unique_ptr<Frame> frame);
  void PushBackFrame(std::vector<std::unique_ptr<Frame>> frames);

  // The stored frame with that id, or none. Turns ask for ascending ids, so the
  // search walks forward from where the last one ended.
  const Frame* GetFrameById(uint32_t id);
  // Copies of the stored frames after id, then an empty frame with the newest id.
  std::vector<std::unique_ptr<Frame>> GetCurToEndFrame(uint32_t id) const;

  uint32_t End_FrameId() const { return m_End_FrameId; }
  uint32_t GetEndFrameId() const { return m_End_FrameId; }
  float End_FrameTime() const;

  ReplayData SaveToReplayData() const;
  // Replaces the stored frames with copies of the replay's. Frames out of ascending
  // order, beyond the end id or without commands cannot be turned and are skipped.
  void LoadReplayData(const ReplayData& data);

  const Corvane::StartGame_Data& StartGame_Data() const { return m_StartGame_Data; }
  void SetStartGame_Data(const Corvane::StartGame_Data& data) { m_StartGame_Data = data; }
  const std::vector<std::unique_ptr<Frame>>& List_Frame() const { return m_List_Frame; }

 protected:
  std::vector<std::unique_ptr<Frame>> m_List_Frame;
  uint32_t m_End_FrameId = 0;
  Corvane::StartGame_Data m_StartGame_Data;
  std::size_t m_Cursor = 0;
};

class PlayerRecoder : public FrameRecoder {
 public:
  bool Init() override;
  void ResetFrame(int capacity) override;
};

class ReplayRecoder : public PlayerRecoder {};

}  // namespace Corvane
