#pragma once
// Manager start-up in built-in-resource mode, without the application shell: the
// sound, camera, effect and resources components switched on, the resources module
// reading built-in resources, the configuration tables reloaded and the display at
// 60 frames without vertical sync. Each step is noted.
#include <string>
#include <vector>

namespace Corvane::FeatureScenes {

class TestMainEnter {
 public:
  class A {};

  // When the object is created. False when a step failed (the notes say which).
  bool Awake();
  const std::vector<std::string>& Steps() const { return m_Steps; }

 private:
  std::vector<std::string> m_Steps;
};

}  // namespace Corvane::FeatureScenes
