/*
 * Builds the arena and hands out the parts that the rest of the match works with. Init loads the
 * arena under the main scene, wires the two score slots and keeps pointers to the borders,
 * particles and animations. The ball code compares what it touches with those border objects to
 * tell a wall from a goal. Parts the match needs are looked up with Child, which throws when one
 * is missing; decorative parts may be absent and stay null. A small cache node supplies a parent
 * object, made on first use.
 */
#include "games/pingpong/PingPong_Map.h"

#include "games/pingpong/PingPong_Assets.h"
#include "games/pingpong/World_PingPong.h"
#include "games/pingpong/World_PingPongConstant.h"
#include "lockstep/PresentSafely.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/effects/EftCache.h"

namespace Corvane::PingPong {

// A score slot.

PingPong_Map::Score_Nub::Score_Nub(Host::GameObject& slot) {
  m_ScoreAnim1 = PingPongAssets::Child(slot, "nub1").GetComponent<ScoreAnim>();
  m_ScoreAnim2 = PingPongAssets::Child(slot, "nub2").GetComponent<ScoreAnim>();
  if (Host::Transform* pes = slot.GetTransform().Find("part_1"))
    m_Pes = pes->GetGameObject().GetComponent<Host::ParticleSystem>();
  // The digits are loaded once, before play.
  ResourcesManagerMoudle* resources = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  // Digit d has the asset id DigitSprite0 + d, so the ten ids must follow one another in digit
  // order.
  for (std::size_t d = 0; d < m_Sprites.size(); ++d) {
    PresentSafely("Score_Nub", [&] {
      m_Sprites[d] = resources->LoadAssetById<Host::Sprite>(DigitSprite0 + static_cast<int>(d));
    });
  }
  // Both digits receive the address of this slot's own array, so the slot should stay where it is
  // while they use it; the map holds each slot by unique_ptr.
  if (m_ScoreAnim1 != nullptr) m_ScoreAnim1->SetSprites(&m_Sprites);
  if (m_ScoreAnim2 != nullptr) m_ScoreAnim2->SetSprites(&m_Sprites);
}

// nub1 shows the tens and nub2 the units: 12 sets 1 and 2. For 7 the tens digit is hidden and the
// units digit moves to the slot's origin. If either digit is missing, nothing changes.
void PingPong_Map::Score_Nub::SetNub(int n) {
  if (m_ScoreAnim1 == nullptr || m_ScoreAnim2 == nullptr) return;
  if (n > 9) {
    m_ScoreAnim1->SetActive(true);
    m_ScoreAnim2->SetActive(true);
    m_ScoreAnim1->SetNub(n / 10);
    m_ScoreAnim2->SetNub(n % 10);
  } else {
    m_ScoreAnim1->SetActive(false);
    m_ScoreAnim2->SetActive(true);
    m_ScoreAnim2->SetNub(n);
    m_ScoreAnim2->GetTransform().SetLocalPosition(Host::Vector3(0, 0, 0));
  }
}

void PingPong_Map::Score_Nub::PlayPes() {
  if (m_Pes != nullptr) PresentSafely("Score_Nub", [&] { m_Pes->Play(); });
}

// The arena.

bool PingPong_Map::Init() {
  const bool done = World_Map::Init();
  // Go_MainScene is dereferenced without a check, so the base Init must have run and provided the
  // main scene first.
  Host::GameObject& main = *Go_MainScene();
  Host::GameObject& arena = PingPongAssets::Instantiate(ArenaAsset, &main);
  m_Go_Map = Host::Handle<Host::GameObject>(&arena);
  if (EftCache* effects = m_World_PingPong.EftCache())
    effects->GoEftCache().GetTransform().SetParent(&main.GetTransform());
  Host::GameObject& board = PingPongAssets::Child(arena, "upper/sp_jifenban");
  m_Left_ScoreNub = std::make_unique<Score_Nub>(PingPongAssets::Child(board, "left_nub"));
  m_Right_ScoreNub = std::make_unique<Score_Nub>(PingPongAssets::Child(board, "right_nub"));
  if (Host::Transform* t = arena.GetTransform().Find("upper/sp_zuokuang/part_clold"))
    m_Pes_LeftClold = t->GetGameObject().GetComponent<Host::ParticleSystem>();
  if (Host::Transform* t = arena.GetTransform().Find("upper/sp_youkuang/part_clold"))
    m_Pes_RightClold = t->GetGameObject().GetComponent<Host::ParticleSystem>();
  if (Host::Transform* t = arena.GetTransform().Find("yugang")) {
    m_YuChangAnim = t->GetGameObject().GetComponent<YuChangAnim>();
    if (m_YuChangAnim != nullptr) m_YuChangAnim->SetEnabled(true);
  }
  if (Host::Transform* t = arena.GetTransform().Find("upper/sp_kuang")) {
    m_BianKuangAnim = t->GetGameObject().GetComponent<BianKuangAnim>();
    if (m_BianKuangAnim != nullptr) m_BianKuangAnim->SetEnabled(true);
  }
  // Kept as raw pointers because they are compared by address with the owner of each contact. They
  // belong to the arena object and are valid only as long as it exists.
  m_ob_up = &PingPongAssets::Child(arena, "obstacles/ob_up");
  m_ob_down = &PingPongAssets::Child(arena, "obstacles/ob_down");
  m_ob_left = &PingPongAssets::Child(arena, "obstacles/ob_left");
  m_ob_right = &PingPongAssets::Child(arena, "obstacles/ob_right");
  return done;
}

// The view.

Wold_PingPongView::Wold_PingPongView(World_PingPong& world) : Wold_View(&world), m_World_PingPong(&world) {}

// The cache node.

Host::GameObject& PingPong_Cache::GoCache() {
  if (Host::GameObject* go = m_GoCache.Get()) return *go;
  Host::GameObject& go = Host::GameObject::Create(std::string(World_PingPongConstant::Str_Cache));
  m_GoCache = Host::Handle<Host::GameObject>(&go);
  return go;
}

// The parent is set only if the map already has its main scene, so the map has to be initialised
// before this node. Otherwise the cache object is created by the first GoCache call and stays
// without that parent.
bool PingPong_Cache::Init() {
  if (PingPong_Map* map = m_World_PingPong.PingPong_Map()) {
    if (Host::GameObject* main = map->Go_MainScene()) GoCache().GetTransform().SetParent(&main->GetTransform());
  }
  return CNodeBehaviour::Init();
}

}  // namespace Corvane::PingPong
