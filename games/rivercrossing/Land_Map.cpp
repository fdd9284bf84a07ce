/*
 * Keeps scenery running on along the river and fades the sky. Land_Map::Init makes the strips and
 * starts the sky; Land_Map::Update passes the camera target to each strip. A strip moves its
 * pieces between two lists, m_LL_Obj for the shown ones in order and m_Ls_Obj for the hidden
 * spares, and puts a random spare at the far end when the front piece is far enough behind. Each
 * derived strip must set its start and spacing, and make any copies, before the shared
 * RpObj_Info::Init. The sky fade runs on frame time, apart from the strips.
 */
#include "games/rivercrossing/Land_Map.h"

#include <algorithm>

#include "framework/CorvaneException.h"
#include "framework/Rnd.h"
#include "games/rivercrossing/FrogCam.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/WorldOf.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/HostExtension.h"

namespace Corvane::RiverCrossing {

namespace {
const RiverCrossingConstant& K() { return RiverCrossingConstant::Instance(); }

// A piece picked by the shared presentation source, never the world's.
size_t PickPiece(size_t count) { return static_cast<size_t>(Rnd::Range(0, static_cast<int32_t>(count))); }
}  // namespace

std::vector<Host::GameObject*>& RpObj_Info::Ls_Obj() {
  // The children are gathered once. After Init the list holds only spares, so gathering again
  // would bring back pieces that are shown.
  if (!m_LsMade) {
    m_LsMade = true;
    for (Host::Transform* child : GetGameObject().GetTransform().Children()) m_Ls_Obj.push_back(&child->GetGameObject());
  }
  return m_Ls_Obj;
}

// Must run before the first Ls_Obj call, or the copies are not among the pieces. Five copies of a
// single child make six pieces.
void RpObj_Info::CopyChild(std::string_view name, int copies) {
  Host::Transform* child = GetGameObject().GetTransform().Find(name);
  if (child == nullptr)
    throw CorvaneException("Scenery strip " + GetGameObject().Name() + " has no piece named " + std::string(name));
  for (int i = 0; i < copies; ++i) Host::GameObject::Instantiate(child->GetGameObject(), &GetGameObject().GetTransform());
}

bool RpObj_Info::Init() {
  std::vector<Host::GameObject*>& pieces = Ls_Obj();
  // One piece is placed here and two by GenObj, so fewer than three would leave the strip short.
  // Six pieces give three shown and three spare.
  if (pieces.size() < 3)
    throw CorvaneException("Scenery strip " + GetGameObject().Name() + " has " + std::to_string(pieces.size()) +
                           " pieces; it needs at least 3");
  m_LL_Obj.clear();
  m_LL_Obj.reserve(pieces.size());
  for (Host::GameObject* piece : pieces) piece->SetActive(false);
  const size_t i = PickPiece(pieces.size());
  Host::GameObject* first = pieces[i];
  first->GetTransform().SetLocalPosition(m_V3_Start);
  m_LL_Obj.push_back(first);
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
  first->SetActive(true);
  NoteFirst();
  GenObj();
  GenObj();
  return true;
}

void RpObj_Info::NoteFirst() {
  // Keeps the front piece's world x, so CheckCanGen need not read the transform. Whatever changes
  // the front of m_LL_Obj must call this.
  m_FirstX = m_LL_Obj.empty() ? 0.0f : m_LL_Obj.front()->GetTransform().Position().x;
}

void RpObj_Info::GenObj() {
  std::vector<Host::GameObject*>& pieces = Ls_Obj();
  if (pieces.empty() || m_LL_Obj.empty()) return;
  const size_t i = PickPiece(pieces.size());
  Host::GameObject* piece = pieces[i];
  // Placed from the last piece, not from the camera, so the spacing stays even however late the
  // call comes.
  piece->GetTransform().SetLocalPosition(m_LL_Obj.back()->GetTransform().LocalPosition() + m_V3_Dist);
  piece->SetActive(true);
  m_LL_Obj.push_back(piece);
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
}

void RpObj_Info::RecycleObj() {
  if (m_LL_Obj.empty()) return;
  Host::GameObject* piece = m_LL_Obj.front();
  m_LL_Obj.erase(m_LL_Obj.begin());
  piece->SetActive(false);
  Ls_Obj().push_back(piece);
  NoteFirst();
}

void RpObj_Info::CheckCanGen(Host::Vector3 c) {
  if (m_LL_Obj.empty()) return;
  // With a spacing of 10 and the front piece at x = 0, nothing happens up to 20; at 20.5 it is
  // taken away, the pieces at 10 and 20 stay and one appears at 30. Each call moves one piece at
  // most.
  if (c.x - m_FirstX > 2.0f * m_V3_Dist.x) {
    // Recycling first matters for a strip of exactly three pieces: it has no spares until the
    // front one comes back.
    RecycleObj();
    GenObj();
  }
}

bool ForeLand_Info::Init() {
  m_V3_Start = K().V3_ForeLand;
  m_V3_Dist = K().V3_ForeLand_Dist;
  return RpObj_Info::Init();
}

bool Water_Info::Init() {
  m_V3_Start = K().V3_Water;
  m_V3_Dist = K().V3_Water_Dist;
  CopyChild("Water", 5);
  return RpObj_Info::Init();
}

bool BackLand_Info::Init() {
  m_V3_Start = K().V3_BackLand;
  m_V3_Dist = K().V3_ForeLand_Dist;
  return RpObj_Info::Init();
}

bool Shan_Info::Init() {
  m_V3_Start = K().V3_Shan;
  m_V3_Dist = K().V3_Shan_Dist;
  CopyChild("Shan", 5);
  // Runs after CopyChild, so the copies get their own random clouds too, and before the shared
  // Init, which takes the shown pieces out of this list.
  for (Host::GameObject* piece : Ls_Obj())
    if (auto* anim = piece->GetComponent<Shan_Anim>()) anim->PlayRnd();
  return RpObj_Info::Init();
}

std::vector<std::string>& Shan_Anim::Ls_Anim_ShanStr() {
  if (m_Ls_Anim_ShanStr.empty()) m_Ls_Anim_ShanStr.push_back("shan1");
  return m_Ls_Anim_ShanStr;
}

std::vector<std::string>& Shan_Anim::Ls_Anim_YunStr() {
  if (m_Ls_Anim_YunStr.empty()) {
    m_Ls_Anim_YunStr.push_back("yun1");
    m_Ls_Anim_YunStr.push_back("yun2");
  }
  return m_Ls_Anim_YunStr;
}

void Shan_Anim::PlayRnd() {
  Host::SkeletonAnimation* skl = SklAnim();
  if (skl == nullptr || !skl->Valid()) return;
  skl->SetSkeletonData(skl->GetSkeletonData());  // starts the skeleton over
  skl->State().SetAnimation(0, Ls_Anim_ShanStr().front(), false);
  const auto& clouds = Ls_Anim_YunStr();
  // A second track, so the looping clouds run beside the one-shot on track 0.
  skl->State().SetAnimation(1, clouds[PickPiece(clouds.size())], true);
}

void TianKongEft::PlayTianKongNormal() {
  m_BPlay = false;
  if (Host::Material* m = Mat()) {
    m->SetColor("_Color0", C3_Upper1);
    m->SetColor("_Color1", C3_Down1);
  }
}

void TianKongEft::Update() {
  if (!m_BPlay) return;
  m_TJianBian += Host::Engine::Current().GetTime().DeltaTime();
  // The clamp makes the last step land on k = 1 exactly, so the end colours are set before m_BPlay
  // goes false. Half of TJianBianTotal gives k = 0.5.
  const float k = std::clamp(m_TJianBian / TJianBianTotal, 0.0f, 1.0f);
  if (Host::Material* m = Mat()) {
    m->SetColor("_Color0", Host::Color::Lerp(C3_Upper1, C3_Upper2, k));
    m->SetColor("_Color1", Host::Color::Lerp(C3_Down1, C3_Down2, k));
  }
  if (k >= 1.0f) m_BPlay = false;
}

World_RiverCrossing* Land_Map::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

RiverCrossing_Map* Land_Map::RiverCrossing_Map() {
  return World_RiverCrossing() != nullptr ? World_RiverCrossing()->RiverCrossing_Map() : nullptr;
}

namespace {
template <class Strip>
Strip* MakeStrip(int assetId, Host::GameObject* parent) {
  auto tmpl =
      ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(assetId);
  if (!tmpl) throw CorvaneException("Scenery strip asset " + std::to_string(assetId) + " does not load");
  Host::GameObject& go = tmpl->Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr);
  Strip* strip = go.GetComponent<Strip>();
  if (strip == nullptr) throw CorvaneException("Scenery strip asset " + std::to_string(assetId) + " has no strip component");
  // Runs after the object has its parent, because NoteFirst reads a world position.
  strip->Init();
  return strip;
}
}  // namespace

bool Land_Map::Init() {
  Host::GameObject* main = RiverCrossing_Map() != nullptr ? RiverCrossing_Map()->Go_MainScene() : nullptr;
  m_ForeLand_Info = MakeStrip<ForeLand_Info>(RiverCrossingConstant::Asset_ForeLand, main);
  m_Water_Info = MakeStrip<Water_Info>(RiverCrossingConstant::Asset_Water, main);
  m_BackLand_Info = MakeStrip<BackLand_Info>(RiverCrossingConstant::Asset_BackLand, main);
  m_Shan_Info = MakeStrip<Shan_Info>(RiverCrossingConstant::Asset_Shan, main);
  // The camera must have its sky by now. A missing map only leaves the strips without a parent,
  // but a missing sky throws.
  Host::GameObject* sky = World_RiverCrossing() != nullptr && World_RiverCrossing()->FrogCam() != nullptr
                              ? World_RiverCrossing()->FrogCam()->Go_TianKong()
                              : nullptr;
  if (sky == nullptr) throw CorvaneException("The sky is missing");
  Host::GameObject* sun = HostExtension::FindChild(*sky, "Go_Taiyang");
  Host::GameObject* back = HostExtension::FindChild(*sky, "BeiJing");
  m_Ator_TianKong = sun != nullptr ? sun->GetComponent<Host::Animator>() : nullptr;
  m_TianKongEft = back != nullptr ? back->GetComponent<Corvane::RiverCrossing::TianKongEft>() : nullptr;
  if (m_Ator_TianKong == nullptr || m_TianKongEft == nullptr)
    throw CorvaneException("The sky needs Go_Taiyang with an animator and BeiJing with its colour component");
  m_Ator_TianKong->SetTrigger("start");
  m_TianKongEft->PlayTianKongNormal();
  return CNodeBehaviour::Init();
}

void Land_Map::Update(float /*t*/) {
  if (World_RiverCrossing() == nullptr || World_RiverCrossing()->FrogCam() == nullptr) return;
  const Host::Vector3 c = ToFloat3(World_RiverCrossing()->FrogCam()->V3_CamTarget());
  RpObj_Info* strips[] = {m_ForeLand_Info, m_Water_Info, m_BackLand_Info, m_Shan_Info};
  for (RpObj_Info* strip : strips)
    if (strip != nullptr) strip->CheckCanGen(c);
}

}  // namespace Corvane::RiverCrossing
