/*
 * Stores incoming frames in arrival order until a caller takes the whole batch; Init discards
 * those not taken.
 */
#pragma once
// A plain inbox of frames.
#include <memory>
#include <vector>

#include "framework/CBehaviour.h"
#include "lockstep/IHandleFrame.h"

namespace Corvane {

class ServerFrameCache : public CBehaviour, public IHandleFrame {
 public:
  bool Init() override {
    m_Recv_Frame.clear();
    return CBehaviour::Init();
  }
  // Stores its own copy, so the caller's frame need not outlive the call.
  void HandleFrame(const Frame& frame) override { m_Recv_Frame.push_back(std::make_unique<Frame>(frame)); }
  // The swap hands over ownership and leaves the inbox empty, so each frame is taken once.
  std::vector<std::unique_ptr<Frame>> GetRecvFrame() {
    std::vector<std::unique_ptr<Frame>> frames;
    frames.swap(m_Recv_Frame);
    return frames;
  }
  const std::vector<std::unique_ptr<Frame>>& Recv_Frame() const { return m_Recv_Frame; }

 private:
  std::vector<std::unique_ptr<Frame>> m_Recv_Frame;
};

}  // namespace Corvane
