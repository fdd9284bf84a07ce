#pragma once
// The live virtual cameras of one scene graph (active and enabled), and the count
// that orders their activations. The graph holds it; cameras file themselves from
// their enable hooks and the brain on the main camera reads it.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Host {

class VirtualCamera;

class VirtualCameraSet {
 public:
  // Files a camera that went live; returns its activation order (1 for the first).
  uint64_t Add(VirtualCamera& camera) {
    m_Live.push_back(&camera);
    return m_NextActivation++;
  }
  void Remove(VirtualCamera& camera) { std::erase(m_Live, &camera); }
  // In no particular order.
  const std::vector<VirtualCamera*>& Live() const { return m_Live; }

 private:
  std::vector<VirtualCamera*> m_Live;
  uint64_t m_NextActivation = 1;
};

}  // namespace Host
