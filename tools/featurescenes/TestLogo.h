#pragma once
// A routine over several frames: scene "1" loaded additively, a wait of 1 s, another
// of 1 s, one frame, the end. Each step is noted. Scene "1" is scene data: the
// program registers it.
#include <string>
#include <vector>

#include "platform/host/engine/Routine.h"

namespace Corvane::FeatureScenes {

class TestLogo {
 public:
  // The scene's start: the routine on the current engine's runner.
  void Start();
  bool Done() const { return m_Done; }
  const std::vector<std::string>& Steps() const { return m_Steps; }

 private:
  Host::Routine Run();

  std::vector<std::string> m_Steps;
  bool m_Done = false;
};

}  // namespace Corvane::FeatureScenes
