/*
 * Keeps the arena stocked with obstacles and decides what a bullet does when it meets one. The
 * manager owns every item, while the three pools and the active list hold plain pointers to them.
 * Init fills the pools and places one obstacle per area; OnCollision then counts down hits, and a
 * destroyed item passes through RespawnDelay and ReSpawn back to its pool, after which Spawn times
 * a replacement. The map, with its grid set, and the shared cache object must exist before Init.
 * Kinds, places and delays come from the world's random source, so the order of draws is part of
 * the match.
 */
#include "games/cowboy/Obstacles_Mg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/cowboy/CowboyGun.h"
#include "games/cowboy/World_Cowboy.h"
#include "games/cowboy/World_CowboyConstant.h"
#include "lockstep/WorldOf.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/physics/PolygonCollider2D.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::Cowboy {
namespace {
using FixMath::Fix64;
using FixMath::FixVector2;
using FixMath::FixVector3;

// A new kind needs a case here, in NameOf and in MakeItem, and a place in the list in
// Obstacles_Mg::Init.
int AssetOf(EObstacles_Type kind) {
  switch (kind) {
    case EObstacles_Type::E_Cactus: return World_CowboyConstant::Asset_Cactus;
    case EObstacles_Type::E_Pramid: return World_CowboyConstant::Asset_Pramid;
    case EObstacles_Type::E_Split: return World_CowboyConstant::Asset_Split;
  }
  return 0;
}

const char* NameOf(EObstacles_Type kind) {
  switch (kind) {
    case EObstacles_Type::E_Cactus: return "E_Cactus";
    case EObstacles_Type::E_Pramid: return "E_Pramid";
    case EObstacles_Type::E_Split: return "E_Split";
  }
  return "";
}

std::unique_ptr<Obstacles_Item> MakeItem(World_Cowboy& world, EObstacles_Type kind, Host::GameObject& parent) {
  switch (kind) {
    case EObstacles_Type::E_Cactus: return std::make_unique<Obstacles_Cactus>(world, kind, parent);
    case EObstacles_Type::E_Pramid: return std::make_unique<Obstacles_Pramid>(world, kind, parent);
    case EObstacles_Type::E_Split: return std::make_unique<Obstacles_Split>(world, kind, parent);
  }
  return nullptr;
}

// Does nothing for a null collider or one that is not a box.
void SetBox(Host::Collider2DComponent* collider, Host::Vector2 offset, Host::Vector2 size) {
  if (auto* box = dynamic_cast<Host::BoxCollider2D*>(collider)) {
    box->SetOffset(offset);
    box->SetSize(size);
  }
}
}  // namespace

// --- one obstacle ---------------------------------------------------------------

Obstacles_Item::Obstacles_Item(World_Cowboy& world, EObstacles_Type kind, Host::GameObject& parent)
    : m_World(world), m_EObstacles(kind) {
  auto tmpl =
      ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
          AssetOf(kind));
  if (!tmpl) throw CorvaneException("Asset id" + std::to_string(AssetOf(kind)) + " is not an obstacle template");
  Host::GameObject& go = tmpl->Instantiate(&parent.GetTransform());
  go.GetTransform().SetLocalScale(World_CowboyConstant::Instance().Obs_Scale1);
  m_Go = Host::Handle<Host::GameObject>(&go);
  // The splitter has a box because its hit area changes size through SetBox; the other two keep
  // the polygon of their template.
  if (kind == EObstacles_Type::E_Split)
    m_Collider = go.GetComponent<Host::BoxCollider2D>();
  else
    m_Collider = go.GetComponent<Host::PolygonCollider2D>();
  // A new item waits in its pool hidden and without collision until Spawn turns both on.
  SetCollision(false);
  go.SetActive(false);
}

void Obstacles_Item::Spawn(int hits, int gridIndex, const Host::Vector3& position) {
  m_IRebound = hits;
  m_GridIndex = gridIndex;
  if (Host::GameObject* go = m_Go.Get()) {
    // Moved before it is shown, so a reused item does not appear at its former place.
    go->GetTransform().SetPosition(position);
    go->SetActive(true);
  }
  SetCollision(true);
  // Needs m_IRebound from above and must precede ChuSheng_Anim, where the splitter picks its box
  // by m_Idle_Index.
  RefreshIdle_Index();
  ChuSheng_Anim();
}

// Counts hits taken, measured from the cactus's number for every kind. If BeAck_Cactus is 3, then
// 3 hits left give 0, 2 give 1 and 1 gives 2. Call it after each change of m_IRebound and before
// BeAck.
void Obstacles_Item::RefreshIdle_Index() { m_Idle_Index = World_CowboyConstant::Instance().BeAck_Cactus - m_IRebound; }

// Switches only the scene object; the collider has its own switch in SetCollision.
void Obstacles_Item::SetActive(bool active) {
  if (Host::GameObject* go = m_Go.Get()) go->SetActive(active);
}

void Obstacles_Item::SetCollision(bool on) {
  if (m_Collider != nullptr) m_Collider->SetEnabled(on);
}

// Empty defaults; each kind overrides what it needs.
void Obstacles_Item::ChuSheng_Anim() {}
void Obstacles_Item::SiWang_Anim() {}
void Obstacles_Item::BeAck(bool /*direction*/) {}

// Goes straight to idle, unlike the other two kinds, which pass through E_Chusheng.
void Obstacles_Cactus::ChuSheng_Anim() { m_EAnimState = EAnimState::E_Idle; }
void Obstacles_Cactus::BeAck(bool /*direction*/) { m_EAnimState = EAnimState::E_BeAck; }
void Obstacles_Cactus::SiWang_Anim() {
  // Collision ends at once, while the object stays in the active list until ReSpawn, so later
  // bullets pass through it. The other kinds do the same.
  SetCollision(false);
  m_EAnimState = EAnimState::E_Siwang;
}

void Obstacles_Pramid::ChuSheng_Anim() { m_EAnimState = EAnimState::E_Chusheng; }
void Obstacles_Pramid::BeAck(bool /*direction*/) {
  // With a BeAck_Cactus of 3, the hit that leaves 2 gives index 1 and no puff; the one that leaves
  // 1 gives index 2 and plays it.
  if (m_Idle_Index != 1 && m_Go.Get() != nullptr) m_World.PlayPtc(11017, m_Go.Get()->GetTransform().Position());
}
void Obstacles_Pramid::SiWang_Anim() {
  SetCollision(false);
  m_EAnimState = EAnimState::E_Siwang;
}

void Obstacles_Split::ChuSheng_Anim() {
  const auto& c = World_CowboyConstant::Instance();
  // The box is set on every spawn, since a reused item may still carry the smaller one from its
  // last use.
  m_EAnimState = EAnimState::E_Chusheng;
  // A one-hit splitter of the second phase is small from the start.
  if (m_Idle_Index == 0)
    SetBox(m_Collider, c.Pramid_Offset1, c.Pramid_Size1);
  else
    SetBox(m_Collider, c.Pramid_Offset2, c.Pramid_Size2);
}
void Obstacles_Split::BeAck(bool /*direction*/) {
  m_EAnimState = EAnimState::E_BeAck;
  // Index 1 keeps the present box. With a BeAck_Cactus of 3 the box changes on the second hit,
  // when the index is 2.
  if (m_Idle_Index != 1) {
    const auto& c = World_CowboyConstant::Instance();
    SetBox(m_Collider, c.Pramid_Offset2, c.Pramid_Size2);
  }
}
void Obstacles_Split::SiWang_Anim() {
  SetCollision(false);
  m_EAnimState = EAnimState::E_Siwang;
}

// --- one kind's pool ------------------------------------------------------------

Obstacles_ItemCache::Obstacles_ItemCache(World_Cowboy& world, Obstacles_Mg& manager, EObstacles_Type kind,
                                         Host::GameObject& parent)
    : m_World(world), m_Manager(manager), m_Kind(kind) {
  Host::GameObject& go = Host::GameObject::Create(std::string("GoCache") + NameOf(kind));
  go.GetTransform().SetParent(&parent.GetTransform());
  m_GoCache = Host::Handle<Host::GameObject>(&go);
  // Comes after m_GoCache is set, because the new items are parented to that object.
  Grow(16);
}

void Obstacles_ItemCache::Grow(int count) {
  m_Free.reserve(m_Free.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto item = MakeItem(m_World, m_Kind, GoCache());
    // The plain pointer is taken before the move, which leaves item empty. It stays valid while
    // the manager's list grows, since only the owning pointers are moved, not the items.
    m_Free.push_back(item.get());
    m_Manager.Add_Obstacles_Item(std::move(item));
  }
}

// Never comes back empty: if all 16 first items are out, the next call adds 4 and leaves 3 free.
// Taking from the front and returning to the back lets each item rest as long as possible.
Obstacles_Item* Obstacles_ItemCache::Spawn() {
  if (m_Free.empty()) Grow(4);
  Obstacles_Item* item = m_Free.front();
  m_Free.erase(m_Free.begin());
  return item;
}

// Return an item once per Spawn; the list does not look for duplicates, and a second entry would
// hand the same item out twice.
void Obstacles_ItemCache::UnSpawn(Obstacles_Item* item) {
  if (item != nullptr) m_Free.push_back(item);
}

// --- the manager ----------------------------------------------------------------

Obstacles_Mg::Obstacles_Mg() {
  // One stored callable serves every timer Spawn starts; the result of Generate is not used.
  m_Generate_Act_Cache = [this](const TriggerFire&) { Generate(); };
}

Obstacles_Mg::~Obstacles_Mg() = default;

// Throws instead of returning null, so the methods here can use the reference without a test.
World_Cowboy& Obstacles_Mg::World() const {
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  if (world == nullptr) throw CorvaneException("The obstacle manager is not in a gun-duel world");
  return *world;
}

// Usable only between Init and Shut, as the pools are created in one and destroyed in the other.
// The enum values serve as array indexes.
Obstacles_ItemCache& Obstacles_Mg::CacheOf(EObstacles_Type kind) { return *m_Caches[static_cast<int>(kind)]; }

bool Obstacles_Mg::Init() {
  // The same values as SetPhase_IP(0), so a restarted match begins with the first mix.
  m_IP_Cactus = 60;
  m_IP_Pramid = 70;
  m_IP_Split = 100;
  m_IBullet_Rebound = 0;
  m_Active_Obstcles.clear();
  // Cleared before the pools are made, because their constructors add the new items to this list
  // through Add_Obstacles_Item.
  m_All_Obstcles.clear();
  World_Cowboy& world = World();
  Host::GameObject& parent = world.GetCowboy_Cache()->GoCache();
  for (auto kind : {EObstacles_Type::E_Cactus, EObstacles_Type::E_Pramid, EObstacles_Type::E_Split})
    m_Caches[static_cast<int>(kind)] = std::make_unique<Obstacles_ItemCache>(world, *this, kind, parent);
  m_Active_Obstcles.reserve(m_All_Obstcles.size());
  // Needs the pools above and the map's grid; with no areas it places nothing.
  Generate2();
  return CNodeBehaviour::Init();
}

bool Obstacles_Mg::Shut() {
  // The plain pointers, here and in the pools, go before the items they point to are freed.
  m_Active_Obstcles.clear();
  for (auto& cache : m_Caches) cache.reset();
  m_All_Obstcles.clear();
  return CNodeBehaviour::Shut();
}

// The three numbers are running limits out of 100, not separate shares, so they must not decrease
// from cactus to splitter.
void Obstacles_Mg::SetPhase_IP(int phase) {
  if (phase == 0) {
    m_IP_Cactus = 60, m_IP_Pramid = 70, m_IP_Split = 100, m_IBullet_Rebound = 0;
  } else {
    m_IP_Cactus = 20, m_IP_Pramid = 40, m_IP_Split = 100, m_IBullet_Rebound = 2;
  }
}

EObstacles_Type Obstacles_Mg::Gen_EObstacles_Type() {
  // The upper end is not drawn, so r runs from 0 to 99. In phase 0 that gives 0 to 60 cactus, 61
  // to 70 pramid and 71 to 99 splitter: 61, 10 and 29 in 100. With the other limits it is 21, 20
  // and 59.
  const int r = World().WorldRandom().Next(0, m_IP_Split);
  if (r <= m_IP_Cactus) return EObstacles_Type::E_Cactus;
  if (r > m_IP_Pramid) return EObstacles_Type::E_Split;
  return EObstacles_Type::E_Pramid;
}

void Obstacles_Mg::Generate2() {
  const Game2MapData& map = World().GetCowboy_Map()->GameMapData();
  for (int area = 0; area < static_cast<int>(map.Ls_Area.size()); ++area) {
    int points[4];
    map.GetAreaIndexes(area, points);
    // The kind is drawn before the corner, each in its own statement. As arguments of one call
    // their order would be unspecified, and clients could end up with different arenas.
    const EObstacles_Type kind = Gen_EObstacles_Type();
    const int corner = World().WorldRandom().Next(0, 4);
    Generate(kind, points[corner]);
  }
}

// Gives the full number of hits for the kind; the last branch of the choice stands for the
// splitter.
Obstacles_Item* Obstacles_Mg::Generate(EObstacles_Type kind, int gridIndex) {
  const auto& c = World_CowboyConstant::Instance();
  const int hits = kind == EObstacles_Type::E_Cactus ? c.BeAck_Cactus
                   : kind == EObstacles_Type::E_Pramid ? c.BeAck_Pramid
                                                      : c.BeAck_Split;
  return Generate(kind, gridIndex, hits);
}

Obstacles_Item* Obstacles_Mg::Generate(EObstacles_Type kind, int gridIndex, int hits) {
  const Game2MapData& map = World().GetCowboy_Map()->GameMapData();
  Obstacles_Item* item = CacheOf(kind).Spawn();
  // An index outside the grid throws from at(). For area corners FromJson has already ruled that
  // out.
  item->Spawn(hits, gridIndex, map.Default_Vec3.at(static_cast<std::size_t>(gridIndex)));
  m_Active_Obstcles.push_back(item);
  return item;
}

// A destroyed obstacle still holds its point until ReSpawn takes it off the active list.
bool Obstacles_Mg::HasGridPoint(int gridIndex) const {
  return std::any_of(m_Active_Obstcles.begin(), m_Active_Obstcles.end(),
                     [gridIndex](const Obstacles_Item* o) { return o->GridIndex() == gridIndex; });
}

Obstacles_Item* Obstacles_Mg::Generate() {
  const Game2MapData& map = World().GetCowboy_Map()->GameMapData();
  const int count = static_cast<int>(map.Default_Vec3.size());
  if (count == 0) return nullptr;
  // A random start, then the next free point in index order. With 5 points and a start of 3, if 3
  // and 4 are taken the search wraps round to 0.
  int i = World().WorldRandom().Next(0, count);
  // One lap at most: with every point taken this generation is skipped.
  int tried = 0;
  while (HasGridPoint(i) && ++tried < count) i = (i + 1) % count;
  if (tried >= count) return nullptr;
  // Drawn only once a point is found, so a skipped generation uses one random number and a
  // successful one uses two.
  const EObstacles_Type kind = Gen_EObstacles_Type();
  // In the second phase every replacement falls to a single hit, whatever its kind.
  if (World().Phase() == EPhase::EPhase_2) return Generate(kind, i, 1);
  return Generate(kind, i);
}

// The wait leaves the destroyed object in place for a while; ReSpawn then takes it away.
void Obstacles_Mg::RespawnDelay(Obstacles_Item* item) {
  World().World_TimeTrigger()->TimeTriggerRoot().StartFmTg(World_CowboyConstant::Instance().TObstacle_Respawn,
                                                           [this, item](const TriggerFire&) { ReSpawn(item); });
}

void Obstacles_Mg::ReSpawn(Obstacles_Item* item) {
  if (item != nullptr) {
    item->SetActive(false);
    auto it = std::find(m_Active_Obstcles.begin(), m_Active_Obstcles.end(), item);
    // Taken off the active list before it goes back to the pool, so an item handed out again is
    // not listed twice.
    if (it != m_Active_Obstcles.end()) m_Active_Obstcles.erase(it);
    CacheOf(item->EObstacles()).UnSpawn(item);
  }
  // One removal leads to one timed generation, which keeps the number of obstacles from growing.
  // This runs even for a null item.
  Spawn();
}

void Obstacles_Mg::Spawn() {
  const auto& c = World_CowboyConstant::Instance();
  // The replacement waits a random time on top of the respawn delay already spent.
  const int delay = World().WorldRandom().Next(c.ITObs_Spawn_Min, c.ITObs_Spawn_Max);
  World().World_TimeTrigger()->TimeTriggerRoot().StartFmTg(delay, m_Generate_Act_Cache);
}

Obstacles_Item* Obstacles_Mg::Get_Obstacles_Item_ByGo(const Host::GameObject* go) const {
  // Without this test, an item whose own object is gone would match a null argument.
  if (go == nullptr) return nullptr;
  // Searches active items only, so an object resting in a pool is not found.
  for (Obstacles_Item* o : m_Active_Obstcles)
    if (o->Go() == go) return o;
  return nullptr;
}

void Obstacles_Mg::Add_Obstacles_Item(std::unique_ptr<Obstacles_Item> item) { m_All_Obstcles.push_back(std::move(item)); }

// Takes one hit from the obstacle and sets the bullet's new course. Cactus and pramid always
// bounce it; the splitter bounces it until the last hit and then splits it. The last hit also
// starts the respawn timer, once, because SiWang_Anim has switched the collision off.
void Obstacles_Mg::OnCollision(Bullet& bullet, const Physics2D::RaycastHit2D& hit, Obstacles_Item& o) {
  const FixVector2 v{bullet.Speed().x, bullet.Speed().y};
  const Physics2D::Float2 nF = hit.NormalF();
  const FixVector2 nf = FixVector2::FromFloat(nF.x, nF.y);
  const FixVector2 unit = Bullet::GetReflect(v, nf);
  // GetReflect's result is used as a direction of length 1, so the old speed has to be multiplied
  // back in. A speed of (3, 4) has magnitude 5, and a direction of (-0.6, 0.8) gives (-3, 4).
  const FixVector2 r = unit * v.Magnitude();
  const FixVector3 r3{r.x, r.y, Fix64::Zero()};
  // True when the surface faces right; the BeAck overrides above ignore it.
  const bool dir = nF.x > 0;
  const auto& c = World_CowboyConstant::Instance();
  switch (o.EObstacles()) {
    case EObstacles_Type::E_Cactus:
      o.SetIRebound(o.IRebound() - 1);
      bullet.SetSpeed(r3);
      // Among the three cases only the cactus calls this, so a bounce off a pramid or splitter is
      // not counted here.
      bullet.AddIRebound();
      if (o.IRebound() < 1) {
        o.SiWang_Anim();
        RespawnDelay(&o);
      } else {
        // Refreshed before BeAck, which must see the hit just taken.
        o.RefreshIdle_Index();
        o.BeAck(dir);
      }
      break;
    case EObstacles_Type::E_Pramid:
      o.SetIRebound(o.IRebound() - 1);
      bullet.SetSpeed(r3);
      o.RefreshIdle_Index();
      if (o.IRebound() >= 1) {
        o.BeAck(false);
      } else {
        // The destroying hit sends the bullet off along the reflected direction at IBullet_Speed1,
        // whatever speed it came with; this replaces the speed set above.
        const FixVector2 fast = unit * Fix64(c.IBullet_Speed1);
        bullet.SetSpeed({fast.x, fast.y, Fix64::Zero()});
        o.SiWang_Anim();
        if (o.Go() != nullptr) World().PlayPtc(11016, o.Go()->GetTransform().Position());
        RespawnDelay(&o);
      }
      break;
    case EObstacles_Type::E_Split:
      o.SetIRebound(o.IRebound() - 1);
      if (o.IRebound() < 1) {
        if (o.Go() != nullptr) {
          // Uses the incoming speed, as this branch never stores the reflected one, and runs
          // before Split is called on the bullet. The factor turns radians into degrees: a speed
          // of (1, 1) gives 45.
          const float angle = std::atan2(bullet.Speed().y.ToFloat(), bullet.Speed().x.ToFloat()) * 57.29578f;
          World().PlayPtc(11012, o.Go()->GetTransform().Position(), angle, true);
        }
        World().PlaySound(6203);
        bullet.Split();
        o.SiWang_Anim();
        RespawnDelay(&o);
      } else {
        // Only a splitter that survives reflects the bullet; in the branch above Split gets it
        // with its incoming speed.
        bullet.SetSpeed(r3);
        o.RefreshIdle_Index();
        o.BeAck(dir);
      }
      break;
  }
}

}  // namespace Corvane::Cowboy
