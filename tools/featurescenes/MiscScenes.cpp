#include "tools/featurescenes/MiscScenes.h"

#include <iterator>

#include "framework/DebugHandler.h"

namespace Corvane::FeatureScenes {

void TestHttp::DownloadFinish() { DebugHandler::Log("DownloadFinish！！！"); }

std::string TestParticle::Start() {
  m_EftCache = std::make_unique<EftCache>(4, 4);
  m_Root.Add(&m_Child1);
  m_Root.Add(&m_Child2);
  return "TestParticle: effect cache (4, growth 4), a root node with " + std::to_string(std::distance(m_Root.Childs().begin(), m_Root.Childs().end())) +
         " children";
}

void TestParticle::Update() { TestAct(1); }

}  // namespace Corvane::FeatureScenes
