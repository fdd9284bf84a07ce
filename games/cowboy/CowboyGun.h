#pragma once
// A cowboy's gun: the arm swing between +30 and -30 degrees, a magazine of five
// with a reload of 100 turns, the shot sequence (frame array 201) and the pool of
// the cowboy's bullets. Bullets fly in fixed point, test a circle against the
// layer "Obstacles" each turn, bounce off the borders and hand obstacle contacts to
// the obstacle manager.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "lockstep/FrameArrayTrigger.h"
#include "lockstep/TriggerAction.h"
#include "platform/fixmath/FixVector2.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "games/cowboy/Cowboy_Player.h"

namespace Host {
class CircleCollider2D;
}

namespace Corvane {
class GameCommand;
}  // namespace Corvane

namespace Corvane::Cowboy {

class Bullet_Cache;

enum class EGun_State : uint8_t { E_Ready = 0, E_Reloading = 1 };
enum class EPower : uint8_t { EPower1 = 1, EPower2 = 2 };

class Bullet {
 public:
  static constexpr const char* Str_ZiDan1 = "zidan";
  static constexpr const char* Str_ZiDan2 = "huozidan";
  static constexpr const char* Str_DianHuo = "dianhuo";
  static constexpr const char* Str_PengZhuang = "zidanxingbian";

  Bullet(World_Cowboy& world, Host::GameObject& go);
  bool Init();
  void Update(FixMath::Fix64 step);

  void SetActive(bool active);
  void Reset();
  void SetPower(EPower power);
  void AddIRebound();
  void SetSpeed(const FixMath::FixVector3& v);
  void Split();
  void SetV3_Position(const FixMath::FixVector3& p);
  void GenHuan();
  uint32_t GetPowerAck() const;

  static FixMath::FixVector2 GetReflect(FixMath::FixVector2 v, FixMath::FixVector2 nrm);
  static void CorrectSpeed(FixMath::FixVector2& r);

  bool Active() const { return m_Active; }
  EPower Power() const { return m_Power; }
  int IRebound() const { return m_IRebound; }
  void SetIRebound(int n) { m_IRebound = n; }
  const FixMath::FixVector3& Speed() const { return m_Speed; }
  const FixMath::FixVector3& V3_Position() const { return m_V3_Position; }
  Bullet_Cache* BulletCache() const { return m_BulletCache; }
  void SetBulletCache(Bullet_Cache* cache) { m_BulletCache = cache; }
  Host::GameObject* Go() const { return m_Go.Get(); }
  int Mask_Obstacles() const { return m_Mask_Obstacles; }
  float Radius() const;

 private:
  bool Check_OutBound(int n);
  bool Check_HitPlayer(int n);
  bool Check_HitOther(int n);
  int Cast(const FixMath::FixVector3& at);
  void Recycle();

  World_Cowboy& m_World;
  Host::Handle<Host::GameObject> m_Go;
  FixMath::FixVector3 m_V3_Position;
  Bullet_Cache* m_BulletCache = nullptr;
  Host::CircleCollider2D* m_Cc2d = nullptr;
  bool m_Active = false;
  EPower m_Power = EPower::EPower1;
  int m_IRebound = 0;
  FixMath::FixVector3 m_Speed;
  int m_Mask_Obstacles = 0;
  std::array<Physics2D::RaycastHit2D, 5> m_Rh2ds_Hits{};
};

// The pool of one gun's bullets: 40 made with the gun, 16 more whenever none is
// free. It hands out the first free bullet and takes returned ones at the end, so
// every client reuses the same bullets in the same order.
class Bullet_Cache {
 public:
  Bullet_Cache(World_Cowboy& world, Host::GameObject& parent, CowboyGun& gun, int assetId);
  Bullet* Spawn();
  void UnSpawn(Bullet* bullet);
  Host::GameObject& GoCache() { return *m_GoCache.Get(); }
  CowboyGun& Gun() const { return m_CowboyGun; }
  // Every bullet made so far, in creation order.
  const std::vector<std::unique_ptr<Bullet>>& All() const { return m_All; }
  std::size_t FreeCount() const { return m_FreeCount; }

  static constexpr int InitialCapacity = 40;
  static constexpr int Growth = 16;

 private:
  void Grow(int count);
  World_Cowboy& m_World;
  CowboyGun& m_CowboyGun;
  int m_AssetId;
  Host::Handle<Host::GameObject> m_GoCache;
  std::vector<std::unique_ptr<Bullet>> m_All;
  // A ring of the free bullets: taken at the head, returned at the end. It has a
  // slot for every bullet, so returning never allocates.
  std::vector<Bullet*> m_Free;
  std::size_t m_FreeHead = 0;
  std::size_t m_FreeCount = 0;
};

class ShootObj {
 public:
  explicit ShootObj(World_Cowboy& world);
  void StartShoot(Cowboy_Player& shooter);
  void ShootFm_Act(const GameCommand& cmd);
  void ShootFinish();
  Host::Vector3 V3PosAnim() const { return m_V3PosAnim; }

 private:
  World_Cowboy& m_World;
  Host::Vector3 m_V3PosAnim;
  TriggerAction m_ShootFm_Act_Cache;
  Cowboy_Player* m_Cowboy_Player = nullptr;
};

class CowboyGun : public CNodeBehaviour {
 public:
  explicit CowboyGun(Cowboy_Player& owner);
  ~CowboyGun() override;
  bool Init() override;
  void Update(float seconds) override;

  void Rot(FixMath::Fix64 step);
  bool CanShoot() const;
  void Shoot();
  bool CantFire() const;
  void Fire();
  FixMath::FixVector3 GetAimPoint(const FixMath::FixVector3& dir) const;
  void HideAllBullet();
  void Check_Reloading();

  EGun_State Gun_State() const { return m_Gun_State; }
  EMove_Dir Move_Dir() const { return m_Move_Dir; }
  FixMath::Fix64 TRotCur() const { return m_TRotCur; }
  FixMath::Fix64 TRotTotal() const { return m_TRotTotal; }
  FixMath::Fix64 Rot_Hand() const { return m_Rot_Hand; }
  void SetRot_Hand(FixMath::Fix64 r) { m_Rot_Hand = r; }
  int IBullet_Nub() const { return m_IBullet_Nub; }
  int IBullet_Reply_Frame() const { return m_IBullet_Reply_Frame; }
  Bullet_Cache* BulletCache() const { return m_BulletCache.get(); }
  Cowboy_Player& Player() const { return m_Owner; }
  ShootObj* GetShootObj() const { return m_ShootObj.get(); }

 private:
  Cowboy_Player& m_Owner;
  EGun_State m_Gun_State = EGun_State::E_Ready;
  std::unique_ptr<Bullet_Cache> m_BulletCache;
  EMove_Dir m_Move_Dir = EMove_Dir::EMove_Up;
  FixMath::Fix64 m_TRotTotal;
  FixMath::Fix64 m_TRotCur;
  FixMath::Fix64 m_Rot_Hand;
  FixMath::Fix64 m_FQuat_Up, m_FQuat_Down;
  int m_IBullet_Nub = 0;
  int m_IBullet_Reply_Frame = 0;
  std::unique_ptr<ShootObj> m_ShootObj;
};

}  // namespace Corvane::Cowboy
