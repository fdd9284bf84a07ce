#include "tools/featurescenes/TestLogo.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/SceneGraph.h"

namespace Corvane::FeatureScenes {

void TestLogo::Start() { Host::Engine::Current().Routines().Start(Run()); }

Host::Routine TestLogo::Run() {
  Host::SceneGraph::Current().LoadScene("1", Host::LoadSceneMode::Additive);
  m_Steps.push_back("scene 1 asked for, additively");
  co_await Host::WaitForSeconds{1.0f};
  m_Steps.push_back("1 s");
  co_await Host::WaitForSeconds{1.0f};
  m_Steps.push_back("2 s");
  co_await Host::NextFrame{};
  m_Steps.push_back("one frame more");
  m_Done = true;
}

}  // namespace Corvane::FeatureScenes
