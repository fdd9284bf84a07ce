#pragma once
// The following camera. Its logical target's x follows the current box and only
// moves right; a close and a wide virtual camera frame the target's scene object,
// the wide one while the rearmost frog lags 5 or more behind. A frog 14 or more
// behind loses a life and is put back above the current box.
//
// The lag test and the target's x are fixed point and run in frame turns; the
// target's scene object glides after the logical target over 1 s of rendered time,
// only for the picture. The river's collider is placed from the logical target, so
// every client's rays meet the same water whatever its frame rate.
#include <memory>

#include "framework/CNodeBehaviour.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/camera/VirtualCamera.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Corvane::RiverCrossing {

class World_RiverCrossing;
class Frog_Player;
class Box_Info;

// On the river template: its collider and its fixed-point position.
class River_Info : public Host::Component {
 public:
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<River_Info>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  Host::BoxCollider2D* BC2d() {
    if (m_BC2d == nullptr) m_BC2d = GetGameObject().GetComponent<Host::BoxCollider2D>();
    return m_BC2d;
  }
  const FixMath::FixVector3& TSV3() const { return m_TSV3; }
  // Moves the river's scene object to the position, in world coordinates.
  void TSV3(const FixMath::FixVector3& position);

 private:
  Host::BoxCollider2D* m_BC2d = nullptr;
  FixMath::FixVector3 m_TSV3;
};

// Glides its object to a point over a time of rendered frames (eased out), without
// making anything per move: only what is shown.
class CamTarget_Glide : public Host::Component {
 public:
  void GlideTo(Host::Vector3 end, float seconds);
  bool Gliding() const { return m_Left > 0.0f; }
  Host::Vector3 End() const { return m_End; }

 protected:
  void Update() override;

 private:
  Host::Vector3 m_Start;
  Host::Vector3 m_End;
  float m_Total = 0.0f;
  float m_Left = 0.0f;
};

// A camera node that nothing makes; it only knows its world.
class FollowCam : public CNodeBehaviour {
 public:
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();

 private:
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
};

class FrogCam : public CNodeBehaviour {
 public:
  using Fix64 = FixMath::Fix64;

  bool Init() override;
  void Update(float t) override;
  bool Shut() override;

  void SetCamTargetX(Fix64 x);
  void ResetCamPriority();
  static void SetFT(Host::FramingBody& body) { body.damping = {0.0f, 0.0f, 0.0f}; }
  static FixMath::FixVector3 GetRiverTs(Fix64 x);

  Host::GameObject* Go_CamTarget() const { return m_Go_CamTarget.Get(); }
  Corvane::RiverCrossing::River_Info* River_Info() const { return m_River_Info; }
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();
  Host::GameObject* Go_TianKong() const { return m_Go_TianKong.Get(); }
  Host::VirtualCamera* CVC1() const { return m_CVC1; }
  Host::VirtualCamera* CVC2() const { return m_CVC2; }
  const FixMath::FixVector3& V3_CamTarget() const { return m_V3_CamTarget; }
  Frog_Player* Frog_Player1();
  Frog_Player* Frog_Player2();
  Box_Info* Current_Box();
  // The wide camera frames the race now.
  bool WideCam() const { return m_CVC2 != nullptr && m_CVC2->Priority() > 0; }
  int Penalties() const { return m_Penalties; }

 private:
  Host::Handle<Host::GameObject> m_Go_CamTarget;
  Corvane::RiverCrossing::River_Info* m_River_Info = nullptr;
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
  Host::Handle<Host::GameObject> m_Go_TianKong;
  Host::VirtualCamera* m_CVC1 = nullptr;
  Host::VirtualCamera* m_CVC2 = nullptr;
  FixMath::FixVector3 m_V3_CamTarget;
  Frog_Player* m_Frog_Player1 = nullptr;
  Frog_Player* m_Frog_Player2 = nullptr;
  CamTarget_Glide* m_Glide = nullptr;
  int m_Penalties = 0;
};

}  // namespace Corvane::RiverCrossing
