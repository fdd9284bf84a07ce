/*
 * Declares the obstacles, their per-kind pools and the manager that ties them together. The
 * manager holds three pools and two lists: one owns the items, the other points at those in play.
 * Pools keep bare pointers to free items and a reference back to the manager, so neither a pool
 * nor the active list decides how long an item lives. The kinds share spawning and state in a base
 * class and differ through virtual calls for appearing, being hit and dying. The world reads the
 * active list and the manager's settings for its state hash.
 */
#pragma once
// The obstacle field: cacti, pyramids and splitters on the map's grid points, one
// per area. Each takes its hits, dies, leaves 30 turns later, and a new one grows on
// a free point 60 to 159 turns after that; all of it drawn from the world's random
// source and counted in turns.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "lockstep/TriggerAction.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Host {
class Collider2DComponent;
}

namespace Corvane::Cowboy {

class World_Cowboy;
class Bullet;
class Obstacles_Mg;

// The numbers matter beyond this header: World_Cowboy::StateHash adds the kind as an int, so
// renumbering changes the hash. Values 0 to 2 also match the three slots of m_Caches.
enum class EObstacles_Type : uint8_t { E_Cactus = 0, E_Pramid = 1, E_Split = 2 };
// Hashed as an int for each active obstacle, so two runs that differ just in an obstacle's
// animation state feed different values to the digest.
enum class EAnimState : uint8_t { E_Chusheng = 0, E_Idle = 1, E_BeAck = 2, E_Siwang = 3 };

// The three subclasses each override the same three virtual calls. Spawn, SetActive and
// SetCollision are not virtual, so a kind cannot replace them through a base pointer.
class Obstacles_Item {
 public:
  Obstacles_Item(World_Cowboy& world, EObstacles_Type kind, Host::GameObject& parent);
  virtual ~Obstacles_Item() = default;

  void Spawn(int hits, int gridIndex, const Host::Vector3& position);
  void RefreshIdle_Index();
  void SetActive(bool active);
  void SetCollision(bool on);
  virtual void ChuSheng_Anim();
  virtual void SiWang_Anim();
  virtual void BeAck(bool direction);

  EObstacles_Type EObstacles() const { return m_EObstacles; }
  EAnimState AnimState() const { return m_EAnimState; }
  int IRebound() const { return m_IRebound; }
  void SetIRebound(int n) { m_IRebound = n; }
  int Idle_Index() const { return m_Idle_Index; }
  // The grid point it was spawned on; the free-point search compares these.
  int GridIndex() const { return m_GridIndex; }
  Host::GameObject* Go() const { return m_Go.Get(); }
  Host::Collider2DComponent* Collider() const { return m_Collider; }

 protected:
  // A reference, so the world has to outlive the item.
  World_Cowboy& m_World;
  EObstacles_Type m_EObstacles;
  EAnimState m_EAnimState = EAnimState::E_Idle;
  int m_IRebound = 0;
  int m_Idle_Index = 0;
  // Starts at -1, which no valid list index can equal, so an item that has not been placed cannot
  // pass for one on point 0.
  int m_GridIndex = -1;
  Host::Handle<Host::GameObject> m_Go;
  Host::Collider2DComponent* m_Collider = nullptr;
};

class Obstacles_Cactus : public Obstacles_Item {
 public:
  using Obstacles_Item::Obstacles_Item;
  void ChuSheng_Anim() override;
  void SiWang_Anim() override;
  void BeAck(bool direction) override;
};

class Obstacles_Pramid : public Obstacles_Item {
 public:
  using Obstacles_Item::Obstacles_Item;
  void ChuSheng_Anim() override;
  void SiWang_Anim() override;
  void BeAck(bool direction) override;
};

class Obstacles_Split : public Obstacles_Item {
 public:
  using Obstacles_Item::Obstacles_Item;
  void ChuSheng_Anim() override;
  void SiWang_Anim() override;
  void BeAck(bool direction) override;
};

// One kind's pool: 16 made at once, 4 more when none is free.
class Obstacles_ItemCache {
 public:
  Obstacles_ItemCache(World_Cowboy& world, Obstacles_Mg& manager, EObstacles_Type kind, Host::GameObject& parent);
  Obstacles_Item* Spawn();
  void UnSpawn(Obstacles_Item* item);
  Host::GameObject& GoCache() { return *m_GoCache.Get(); }

 private:
  void Grow(int count);
  World_Cowboy& m_World;
  Obstacles_Mg& m_Manager;
  EObstacles_Type m_Kind;
  Host::Handle<Host::GameObject> m_GoCache;
  // Not owning: the items belong to m_All_Obstcles, so dropping a pointer here frees nothing.
  std::vector<Obstacles_Item*> m_Free;
};

class Obstacles_Mg : public CNodeBehaviour {
 public:
  Obstacles_Mg();
  ~Obstacles_Mg() override;
  bool Init() override;
  bool Shut() override;

  EObstacles_Type Gen_EObstacles_Type();
  void Generate2();
  Obstacles_Item* Generate(EObstacles_Type kind, int gridIndex);
  Obstacles_Item* Generate(EObstacles_Type kind, int gridIndex, int hits);
  // A new obstacle on a drawn free point; none when every point is taken.
  Obstacles_Item* Generate();
  bool HasGridPoint(int gridIndex) const;
  void RespawnDelay(Obstacles_Item* item);
  void ReSpawn(Obstacles_Item* item);
  void Spawn();
  void OnCollision(Bullet& bullet, const Physics2D::RaycastHit2D& hit, Obstacles_Item& item);
  Obstacles_Item* Get_Obstacles_Item_ByGo(const Host::GameObject* go) const;
  void Add_Obstacles_Item(std::unique_ptr<Obstacles_Item> item);
  void SetPhase_IP(int phase);

  int IP_Cactus() const { return m_IP_Cactus; }
  int IP_Pramid() const { return m_IP_Pramid; }
  int IP_Split() const { return m_IP_Split; }
  int IBullet_Rebound() const { return m_IBullet_Rebound; }
  void SetIP_Cactus(int v) { m_IP_Cactus = v; }
  void SetIP_Pramid(int v) { m_IP_Pramid = v; }
  void SetIP_Split(int v) { m_IP_Split = v; }
  void SetIBullet_Rebound(int v) { m_IBullet_Rebound = v; }
  // StateHash walks this list front to back, so its order is part of the game state and must come
  // out the same in each run.
  const std::vector<Obstacles_Item*>& Active_Obstcles() const { return m_Active_Obstcles; }
  const std::vector<std::unique_ptr<Obstacles_Item>>& All_Obstcles() const { return m_All_Obstcles; }

 private:
  World_Cowboy& World() const;
  Obstacles_ItemCache& CacheOf(EObstacles_Type kind);

  // A fourth kind would need a fourth slot here.
  std::unique_ptr<Obstacles_ItemCache> m_Caches[3];
  std::vector<Obstacles_Item*> m_Active_Obstcles;
  // Sole owner of the items. Erasing one destroys it and leaves dangling any pointer to it in
  // m_Active_Obstcles or a pool's m_Free.
  std::vector<std::unique_ptr<Obstacles_Item>> m_All_Obstcles;
  TriggerAction m_Generate_Act_Cache;
  int m_IP_Cactus = 60, m_IP_Pramid = 70, m_IP_Split = 100, m_IBullet_Rebound = 0;
};

}  // namespace Corvane::Cowboy
