#include "tools/featurescenes/PresentScenes.h"

#include <cstdio>
#include <utility>

#include <algorithm>
#include "platform/host/assets/SkeletonData.h"

namespace Corvane::FeatureScenes {
namespace {

std::string Fmt(const char* format, float a, float b) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

TestAnim::TestAnim() : m_Animator(&Host::GameObject::Create("TestAnim").AddComponent<Host::Animator>()) {}

std::string TestAnim::Key(char key) {
  const char* trigger = key == 'A' ? "guild1" : key == 'S' ? "guild2" : key == 'C' ? "appear" : nullptr;
  if (trigger == nullptr) return std::string("TestAnim: key ") + key + " does nothing";
  m_Animator->SetTrigger(trigger);
  return std::string("TestAnim: trigger ") + trigger + " set " + std::to_string(m_Animator->TriggerCount(trigger)) +
         " times";
}

TestUIAnim::TestUIAnim() : m_Animator(&Host::GameObject::Create("TestUIAnim").AddComponent<Host::Animator>()) {}

std::string TestUIAnim::Key(char key) {
  const char* state = key == 'A' ? "juhua_appear" : key == 'S' ? "juhua_default" : nullptr;
  if (state == nullptr) return std::string("TestUIAnim: key ") + key + " does nothing";
  m_Animator->Play(state);
  return "TestUIAnim: state " + m_Animator->CurrentState();
}

TestAudio::TestAudio()
    : m_Source(&Host::GameObject::Create("TestAudio").AddComponent<Host::AudioSource>()),
      Ac1(std::make_shared<Host::AudioClip>()) {
  Ac1->length = 1.0f;
}

std::string TestAudio::Key(char key) {
  if (key != 'A') return std::string("TestAudio: key ") + key + " does nothing";
  m_Source->PlayOneShot(Ac1);
  return "TestAudio: Ac1 played once, " + std::to_string(m_Source->OneShotCount()) + " one-shots so far";
}

TestCam1::TestCam1()
    : m_Cam1(&Host::GameObject::Create("Cam1").AddComponent<Host::VirtualCamera>()),
      m_Cam2(&Host::GameObject::Create("Cam2").AddComponent<Host::VirtualCamera>()) {}

void TestCam1::ResetPrivority() {
  m_Cam1->SetPriority(10);
  m_Cam2->SetPriority(10);
}

std::string TestCam1::Key(char key) {
  if (key != 'Q' && key != 'W') return std::string("TestCam1: key ") + key + " does nothing";
  ResetPrivority();
  (key == 'Q' ? m_Cam1 : m_Cam2)->SetPriority(11);
  return "TestCam1: Cam1 priority " + std::to_string(m_Cam1->Priority()) + ", Cam2 " +
         std::to_string(m_Cam2->Priority());
}

TestHaidao::TestHaidao() : m_Skeleton(&Host::GameObject::Create("TestHaidao").AddComponent<Host::SkeletonAnimation>()) {}

namespace {
const std::pair<const char*, float> kHaidaoTracks[] = {
    {"chuan  guge dandu", 1.0f}, {"guan mu ceng", 0.1f}, {"jian zhu ceng", 0.07f},
    {"jingyu guge", 1.0f},       {"shan shi zu", 0.03f}, {"shu mu ceng", 0.05f},
};
}  // namespace

std::string TestHaidao::Start() {
  // The scene's skeleton: one animation per layer of the picture.
  auto data = std::make_shared<Host::SkeletonData>();
  for (const auto& [name, scale] : kHaidaoTracks) data->animations.push_back({name, 2.0f, {}});
  m_Skeleton->SetSkeletonData(data);
  std::string text = "TestHaidao:";
  int track = 0;
  for (const auto& [name, scale] : kHaidaoTracks) {
    Host::TrackEntry& entry = m_Skeleton->State().SetAnimation(track, name, true);
    if (scale != 1.0f) entry.SetTimeScale(scale);
    text += Fmt(" [%.0f] x%.2f", static_cast<float>(track), entry.TimeScale()) + " \"" + name + "\"";
    ++track;
  }
  return text;
}

TestSlib::TestSlib() : m_Parent(&Host::GameObject::Create("TestSlibParent")) {
  for (const char* name : {"a", "b", "TestSlib", "c"}) {
    Host::GameObject& child = Host::GameObject::Create(name);
    child.GetTransform().SetParent(&m_Parent->GetTransform());
    if (std::string(name) == "TestSlib") m_Self = &child;
  }
}

std::size_t TestSlib::Index() const { return m_Self->GetTransform().GetSiblingIndex(); }

std::string TestSlib::SetFirst() {
  m_Self->GetTransform().SetAsFirstSibling();
  return "TestSlib: SetFirst, now place " + std::to_string(Index());
}

std::string TestSlib::SetLast() {
  m_Self->GetTransform().SetAsLastSibling();
  return "TestSlib: SetLast, now place " + std::to_string(Index());
}

Test_Part::Test_Part() : m_Particles(&Host::GameObject::Create("Test_Part").AddComponent<Host::ParticleSystem>()) {}

void Test_Part::Update() {
  // Each particle starts at a random size between the two values.
  m_Particles->SetStartSize(lSliderValue, hSliderValue);
}

std::string Test_Part::Slider(float value) {
  hSliderValue = std::clamp(value, 0.0f, 10.0f);
  Update();
  return Fmt("Test_Part: start size %.2f to %.2f", m_Particles->StartSizeMin(), m_Particles->StartSizeMax());
}

}  // namespace Corvane::FeatureScenes
