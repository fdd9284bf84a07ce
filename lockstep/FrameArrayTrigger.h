#pragma once
// Plays one frame-array row: one frame trigger per entry, each carrying a pooled
// copy of its game command. It stays active until the pass after its last entry.
#include <vector>

#include "lockstep/FrameTrigger.h"

namespace Corvane {

class FrameArrayTrigger : public PooledTrigger {
 public:
  FrameArrayTrigger() { m_ListFmTg.reserve(64); }
  ~FrameArrayTrigger() override;

  void Start();
  void Update(float seconds) override;
  bool Init() override;
  void Recycle() override;

  std::vector<FrameTrigger*>& ListFmTg() { return m_ListFmTg; }

 private:
  std::vector<FrameTrigger*> m_ListFmTg;
  bool m_IsStart = false;
};

}  // namespace Corvane
