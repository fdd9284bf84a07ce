#pragma once
// Plays one frame-array row: one frame trigger per entry, each carrying a pooled
// copy of its game command. It stays active until the pass after its last entry.
#include <vector>

#include "lockstep/FrameTrigger.h"

namespace Corvane {

class FrameArrayTrigger : public PooledTrigger {
 public:
  FrameArrayTrigger() { m_ListFmTg.reserve(64); }

  // Appends the next entry; entries are added before Start.
  void AddEntry(Pooled<FrameTrigger> entry);
  void Start();
  void Update(float seconds) override;
  // Recycles the entries in order (each with its game command) and empties the list.
  bool Init() override;

  const std::vector<Pooled<FrameTrigger>>& ListFmTg() const { return m_ListFmTg; }

 private:
  std::vector<Pooled<FrameTrigger>> m_ListFmTg;
  bool m_IsStart = false;
};

}  // namespace Corvane
