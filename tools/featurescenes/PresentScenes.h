#pragma once
// The presentation feature scenes: each owns a scene object with the host component
// it tries, and answers a developer's key with a line saying what it did.
#include <memory>
#include <string>

#include "platform/host/camera/VirtualCamera.h"
#include "platform/host/present/Animator.h"
#include "platform/host/present/AudioSource.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/scene/GameObject.h"

namespace Corvane::FeatureScenes {

// Keys A, S and C set the animator triggers "guild1", "guild2" and "appear".
class TestAnim {
 public:
  TestAnim();
  std::string Key(char key);
  Host::Animator& Animator() { return *m_Animator; }

 private:
  Host::Animator* m_Animator;
};

// Keys A and S play the animator states "juhua_appear" and "juhua_default".
class TestUIAnim {
 public:
  TestUIAnim();
  std::string Key(char key);
  Host::Animator& Animator() { return *m_Animator; }

 private:
  Host::Animator* m_Animator;
};

// Key A plays the clip Ac1 once.
class TestAudio {
 public:
  TestAudio();
  std::string Key(char key);
  Host::AudioSource& Source() { return *m_Source; }

 private:
  Host::AudioSource* m_Source;
  std::shared_ptr<Host::AudioClip> Ac1;
};

// Two virtual cameras: Q gives Cam1 priority 11 and Cam2 10, W the reverse.
class TestCam1 {
 public:
  TestCam1();
  std::string Key(char key);
  void ResetPrivority();
  Host::VirtualCamera& Cam1() { return *m_Cam1; }
  Host::VirtualCamera& Cam2() { return *m_Cam2; }

 private:
  Host::VirtualCamera* m_Cam1;
  Host::VirtualCamera* m_Cam2;
};

// Six looping skeletal animations on tracks 0 to 5, each at its own time scale.
class TestHaidao {
 public:
  TestHaidao();
  std::string Start();
  Host::SkeletonAnimation& Skeleton() { return *m_Skeleton; }

 private:
  Host::SkeletonAnimation* m_Skeleton;
};

// Moves its object to the first or last place among its siblings.
class TestSlib {
 public:
  TestSlib();
  std::string SetFirst();
  std::string SetLast();
  std::size_t Index() const;

 private:
  Host::GameObject* m_Parent;
  Host::GameObject* m_Self;
};

// Each frame the particles' start size becomes random between lSliderValue and
// hSliderValue (the slider runs from 0 to 10 and starts at 1).
class Test_Part {
 public:
  Test_Part();
  void Update();
  std::string Slider(float value);
  Host::ParticleSystem& Particles() { return *m_Particles; }

  float lSliderValue = 0;
  float hSliderValue = 1;

 private:
  Host::ParticleSystem* m_Particles;
};

}  // namespace Corvane::FeatureScenes
