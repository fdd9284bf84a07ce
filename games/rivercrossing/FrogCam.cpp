/*
 * Steers the race camera: each turn Update measures how far the rear frog lags behind the target,
 * picks the close or wide camera, penalises a frog that is too far back, then moves the target to
 * the current box. SetCamTargetX keeps the fixed-point target and the river in step at once, while
 * CamTarget_Glide moves the visible object over rendered frames. Init builds the scene objects and
 * Shut lets them go.
 */
#include "games/rivercrossing/FrogCam.h"

#include <algorithm>

#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/WorldOf.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/camera/CameraManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/HostExtension.h"

namespace Corvane::RiverCrossing {

using FixMath::Fix64;
using FixMath::FixVector3;

namespace {
// Throws when the asset is missing or of another type, so callers use the result without a null
// test.
std::shared_ptr<Host::GameObjectTemplate> Template(int id) {
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(id);
  if (!tmpl) throw CorvaneException("Asset " + std::to_string(id) + " is not a scene-object template");
  return tmpl;
}
}  // namespace

void River_Info::TSV3(const FixVector3& position) {
  m_TSV3 = position;
  GetGameObject().GetTransform().SetPosition(ToFloat3(position));
}

void CamTarget_Glide::GlideTo(Host::Vector3 end, float seconds) {
  // Starts from where the object is shown now, not from the previous end, so a new target in
  // mid-glide causes no jump.
  m_Start = GetGameObject().GetTransform().Position();
  m_End = end;
  // A zero or negative time moves the object at once and leaves m_Left at 0, so Update returns
  // before it could divide by a zero m_Total.
  m_Total = seconds > 0.0f ? seconds : 0.0f;
  m_Left = m_Total;
  if (m_Total == 0.0f) GetGameObject().GetTransform().SetPosition(end);
}

void CamTarget_Glide::Update() {
  if (m_Left <= 0.0f) return;
  m_Left = std::max(0.0f, m_Left - Host::Engine::Current().GetTime().DeltaTime());
  // k runs from 0 to 1 over the glide. Halfway through the time, k is 0.5 and eased is 1 - 0.25 =
  // 0.75, so most of the way is covered early. Clamping m_Left at 0 makes the last step land on
  // the end point.
  const float k = 1.0f - m_Left / m_Total;
  const float eased = 1.0f - (1.0f - k) * (1.0f - k);  // ease out
  GetGameObject().GetTransform().SetPosition(m_Start + (m_End - m_Start) * eased);
}

World_RiverCrossing* FollowCam::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

World_RiverCrossing* FrogCam::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

// The lookup repeats until the world's list has an entry, so the camera may be initialised before
// the players exist.
Frog_Player* FrogCam::Frog_Player1() {
  if (m_Frog_Player1 == nullptr && World_RiverCrossing() != nullptr && !World_RiverCrossing()->Ls_Player().empty())
    m_Frog_Player1 = World_RiverCrossing()->Ls_Player()[0];
  return m_Frog_Player1;
}

Frog_Player* FrogCam::Frog_Player2() {
  if (m_Frog_Player2 == nullptr && World_RiverCrossing() != nullptr && World_RiverCrossing()->Ls_Player().size() > 1)
    m_Frog_Player2 = World_RiverCrossing()->Ls_Player()[1];
  return m_Frog_Player2;
}

Box_Info* FrogCam::Current_Box() {
  return World_RiverCrossing() != nullptr && World_RiverCrossing()->BoxGen() != nullptr
             ? World_RiverCrossing()->BoxGen()->Current_Box()
             : nullptr;
}

FixVector3 FrogCam::GetRiverTs(Fix64 x) {
  return FixVector3(x, RiverCrossingConstant::Instance().FRiver_Height, Fix64());
}

bool FrogCam::Init() {
  m_V3_CamTarget = FixVector3();
  // Players kept from an earlier run are forgotten, and the accessors fetch them again from the
  // world's current list.
  m_Frog_Player1 = m_Frog_Player2 = nullptr;
  m_Penalties = 0;
  Host::GameObject* main = World_RiverCrossing() != nullptr && World_RiverCrossing()->RiverCrossing_Map() != nullptr
                               ? World_RiverCrossing()->RiverCrossing_Map()->Go_MainScene()
                               : nullptr;
  // Without a map scene the parent is null, and the target and both cameras are created without
  // one.
  Host::Transform* parent = main != nullptr ? &main->GetTransform() : nullptr;
  Host::GameObject& target = Host::GameObject::Create(std::string(RiverCrossingConstant::Str_CamTarget));
  target.GetTransform().SetParent(parent);
  target.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  m_Go_CamTarget = Host::Handle<Host::GameObject>(&target);
  m_Glide = &target.AddComponent<CamTarget_Glide>();

  Host::VirtualCamera* cams[2] = {};
  for (int i = 0; i < 2; ++i) {
    Host::GameObject& go = Host::GameObject::Create(std::string(RiverCrossingConstant::Str_CVC) + std::to_string(i + 1));
    go.GetTransform().SetParent(parent);
    cams[i] = &HostExtension::GetOrAddComponent<Host::VirtualCamera>(go);
    cams[i]->SetFollow(&target.GetTransform());
    // Zero damping keeps the cameras on the target without a delay of their own; the smoothing
    // comes from CamTarget_Glide.
    SetFT(cams[i]->AddFramingBody());
  }
  m_CVC1 = cams[0];
  m_CVC2 = cams[1];
  m_CVC1->SetOrthographicSize(RiverCrossingConstant::OrthographicSize1);
  m_CVC2->SetOrthographicSize(RiverCrossingConstant::OrthographicSize2);
  ResetCamPriority();
  m_CVC1->SetPriority(1);

  // The river is not parented under the gliding target: its collider must stand
  // where the logical target is, on every client alike. It is a scene root (the
  // collision step reads a root's pose without walking up parents); the camera
  // destroys it when it shuts.
  Host::GameObject& river = Template(RiverCrossingConstant::Asset_River)->Instantiate(nullptr);
  m_River_Info = &HostExtension::GetOrAddComponent<Corvane::RiverCrossing::River_Info>(river);
  m_River_Info->TSV3(GetRiverTs(Fix64()));

  Host::GameObject& sky = Template(RiverCrossingConstant::Asset_TianKong)->Instantiate(&m_CVC1->GetGameObject().GetTransform());
  sky.GetTransform().SetLocalPosition(RiverCrossingConstant::Instance().V3_TianKong);
  m_Go_TianKong = Host::Handle<Host::GameObject>(&sky);
  return CNodeBehaviour::Init();
}

void FrogCam::ResetCamPriority() {
  if (m_CVC1 != nullptr) m_CVC1->SetPriority(0);
  if (m_CVC2 != nullptr) m_CVC2->SetPriority(0);
}

void FrogCam::Update(float /*t*/) {
  Frog_Player* p1 = Frog_Player1();
  Frog_Player* p2 = Frog_Player2();
  if (p1 == nullptr || p2 == nullptr) return;
  ResetCamPriority();
  const Fix64 x1 = p1->Frog_Actor().V3_Position().x;
  const Fix64 x2 = p2->Frog_Actor().V3_Position().x;
  // Measured against the target as the last turn left it, since the target moves only at the end
  // of this method. With the target at 20 and frogs at 18 and 14, the lag is 6 and the wide camera
  // is chosen.
  const Fix64 lag = m_V3_CamTarget.x - std::min(x1, x2);
  if (lag >= Fix64::FromFloat(RiverCrossingConstant::Cam_Dist)) {
    m_CVC2->SetPriority(1);
  } else {
    m_CVC1->SetPriority(1);
  }
  if (lag >= Fix64(RiverCrossingConstant::IMaxDrag)) {
    // At most one frog is put back per turn; when both stand at the same x, it is player 1.
    Frog_Player* lagging = x1 > x2 ? p2 : p1;
    // Life is read before Birth_TianShi, which changes it, so a frog that has no life left adds no
    // penalty.
    if (lagging->Life() > 0) ++m_Penalties;
    lagging->Birth_TianShi();
    // The wide camera was chosen for a lag that has just been dealt with, so the view returns to
    // the close one.
    ResetCamPriority();
    m_CVC1->SetPriority(1);
  }
  if (Box_Info* box = Current_Box()) SetCamTargetX(box->TSV3().x);
}

void FrogCam::SetCamTargetX(Fix64 x) {
  // The target never moves left. An equal x returns as well, so a turn on the same box does not
  // restart the glide.
  if (!(x > m_V3_CamTarget.x)) return;
  m_V3_CamTarget.x = x;
  if (m_River_Info != nullptr) m_River_Info->TSV3(GetRiverTs(x));
  // The target object hangs under the map's scene and can be destroyed with it, so the kept
  // pointer is tested for life first.
  if (m_Glide != nullptr && Host::IsAlive(m_Glide))
    m_Glide->GlideTo(ToFloat3(m_V3_CamTarget), RiverCrossingConstant::TCam_Move);
}

bool FrogCam::Shut() {
  PresentSafely("ResetMainCam", [] {
    if (auto* cams = CameraManagerComponent::Instance()) cams->ResetMainCam();
  });
  m_Glide = nullptr;
  m_CVC1 = m_CVC2 = nullptr;
  // The river has no parent that would take it down, so it is destroyed here unless it is already
  // gone. The cameras are only forgotten.
  if (m_River_Info != nullptr && Host::IsAlive(m_River_Info))
    m_River_Info->GetGameObject().Graph().Destroy(m_River_Info->GetGameObject());
  m_River_Info = nullptr;
  return CNodeBehaviour::Shut();
}

}  // namespace Corvane::RiverCrossing
