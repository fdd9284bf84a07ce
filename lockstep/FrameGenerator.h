#pragma once
// The offline frame source: commands sent to it go into the frame under construction,
// and every 1/30 s of scaled time it closes that frame (at most one per update).
// Frames are numbered from 1; commands sent before the first tick go into frame 1.
#include <memory>
#include <vector>

#include "framework/CBehaviour.h"
#include "framework/UpdateTime.h"
#include "lockstep/ISendCommand.h"

namespace Corvane {

class FrameGenerator : public CBehaviour, public ISendCommand {
 public:
  bool Init() override;
  void Update(float scaled, float unscaled) override;
  void SendCommand(const Command& cmd) override;
  // Closes the frame under construction and starts the next.
  virtual void GenFrame();
  // The closed frames, in order; the generator forgets them.
  std::vector<std::unique_ptr<Frame>> GetGenFrame();

  const std::vector<std::unique_ptr<Frame>>& Gen_Frame() const { return m_Gen_Frame; }
  uint32_t FrameId() const { return m_FrameId; }

 private:
  uint32_t m_FrameId = 1;
  std::unique_ptr<Frame> m_CurFrame;
  UpdateTime<void*, void*> m_UpdateTime;
  std::vector<std::unique_ptr<Frame>> m_Gen_Frame;
};

}  // namespace Corvane
