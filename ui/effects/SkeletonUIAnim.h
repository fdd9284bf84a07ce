#pragma once
// Base of the skeletal animations of interface characters, on a skeleton graphic
// of the UI. Routines it starts run while its object is active and end when it is
// disabled or destroyed.
#include "platform/host/engine/Routine.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include <string>

#include "platform/host/math/Vector2.h"
#include "platform/host/ui/RectTransform.h"
#include "platform/host/ui/SkeletonGraphic.h"

namespace Corvane {

class SkeletonUIAnim : public Host::Component {
 public:
  // A skeleton asset shown from the start (templates name it); 0 for none.
  int SkeletonId = 0;

  Host::SkeletonGraphic* SklAnim();
  // Shows the skeleton asset of that id, from a fresh state; false (nothing
  // changes) when the asset does not load.
  bool InitSkl(int picId);

 protected:
  SkeletonUIAnim() = default;
  Host::RoutineId StartRoutine(Host::Routine routine);
  void Awake() override;
  void OnDisable() override;
  // Plays an animation when the skeleton has it; false otherwise.
  bool PlayOnce(int track, const char* name, bool loop = false);

 private:
  Host::Handle<Host::SkeletonGraphic> m_SklAnim;
};

class OcaUIAnim : public SkeletonUIAnim {
 public:
  float MinTm = 0.0f;
  float MaxTm = 1.0f;
  // Plays the animation once on the track after a random wait in MinTm..MaxTm, again
  // and again for as long as the component runs.
  virtual Host::Routine Play(std::string name, int track);
  // Starts Play on the host's routines, owned by this component.
  Host::RoutineId StartPlay(std::string name, int track) { return StartRoutine(Play(std::move(name), track)); }
};

class Guide_Cat : public SkeletonUIAnim {
 public:
  static constexpr const char* Str_Chuxian = "chuxian";
  static constexpr const char* Str_TuiChang = "tuichang";
  static constexpr const char* Str_Daiji1 = "daiji1";
  static constexpr const char* Str_Daiji2 = "daiji2";

  // Appears, then idles looping, at half speed.
  Host::TrackEntry* Appear();
  // Held on the first frame of the appearance.
  void Hide();
  void Talk();
  void DisAppear();
};

class LoadingCatAnim : public SkeletonUIAnim {
 public:
  float TmWaitMin = 2.0f;
  float TmWaitMax = 3.0f;
  static constexpr Host::Vector2 m_V3_Left{-450.0f, -370.0f};
  static constexpr Host::Vector2 m_V3_Right{450.0f, -370.0f};

  void StartAction(int track, const char* name, bool loop);
  // The cat's anchored position along its path (t clamped to 0..1).
  void SetV3Percent(float t);

 protected:
  void Start() override;

 private:
  Host::Routine Eye_Action();
  Host::Routine WeiBa_Action();
  Host::Handle<Host::RectTransform> m_RectTransform;
};

class YinghuaAnim : public SkeletonUIAnim {
 public:
  static constexpr const char* Splash1 = "Splash Ripple1";
  static constexpr const char* Splash2 = "Splash Ripple2";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEvent(const Host::SkeletonEvent& e);
  Host::Routine Later();

  Host::Handle<Host::GameObject> m_ptc1;
  Host::Handle<Host::GameObject> m_ptc2;
  bool m_Listening = false;
};

}  // namespace Corvane
