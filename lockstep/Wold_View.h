#pragma once
// Base of the games' views: plays the opening and closing frame arrays, passes their
// game commands to the world, and shakes the main camera.
#include "framework/CNodeBehaviour.h"
#include "lockstep/TriggerAction.h"
#include "platform/host/math/Vector3.h"

namespace Corvane {

class WorldBase;

class Wold_View : public CNodeBehaviour {
 public:
  static constexpr int OpeningArray = 0;
  static constexpr int ClosingArray = 1;

  explicit Wold_View(WorldBase* world = nullptr) : m_World(world) {}

  bool Init() override;
  bool Shut() override;

  // The world given to the constructor, else the owner of the tree the view is in.
  virtual WorldBase* World() const;
  virtual void ReadyStart();
  virtual void ReadyFinish();
  // Passes a triggered game command to the world.
  void Handle_Act(const TriggerFire& fire);
  // The prepared shake: 0.3 s, strength 0.05, vibrato 30, randomness 90, fading out;
  // nothing before Init.
  void PlayCamShake();
  void ShakePosition(float duration, float strength, int vibrato, float randomness, bool fadeOut);

 protected:
  WorldBase* m_World;
  Host::Vector3 m_Main_Cam_V3{0, 0, -10};
  TriggerAction m_Handle_Act_Cache;
  bool m_ShakePrepared = false;
};

// An animated view with nothing of its own.
class Role_AnimView : public CNodeBehaviour {};

}  // namespace Corvane
