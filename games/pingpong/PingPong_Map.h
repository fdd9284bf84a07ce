#pragma once
// The paddle-ball arena: the template with walls, side borders, score board, frame
// and fish tank under the main scene object; the view of the opening and closing;
// and the cache node's scene object.
#include <array>
#include <memory>

#include "games/pingpong/PingPong_Scenery.h"
#include "lockstep/Wold_View.h"
#include "lockstep/World_Map.h"
#include "platform/host/scene/Handle.h"

namespace Host {
class GameObject;
class ParticleSystem;
}  // namespace Host

namespace Corvane::PingPong {

class World_PingPong;

class PingPong_Map : public World_Map {
 public:
  static constexpr int ArenaAsset = 12000;
  static constexpr int DigitSprite0 = 4110;

  // A score slot: the tens and units digits and the slot's effect.
  class Score_Nub {
   public:
    explicit Score_Nub(Host::GameObject& slot);
    // Up to 99 in two digits; a one-digit value sits in the slot's centre.
    void SetNub(int n);
    void PlayPes();
    ScoreAnim* ScoreAnim1() const { return m_ScoreAnim1; }
    ScoreAnim* ScoreAnim2() const { return m_ScoreAnim2; }
    Host::ParticleSystem* Pes() const { return m_Pes; }

   private:
    ScoreAnim* m_ScoreAnim1 = nullptr;
    ScoreAnim* m_ScoreAnim2 = nullptr;
    Host::ParticleSystem* m_Pes = nullptr;
    ScoreAnim::Sprites m_Sprites;
  };

  explicit PingPong_Map(World_PingPong& world) : m_World_PingPong(world) {}

  bool Init() override;

  World_PingPong& World() const { return m_World_PingPong; }
  Host::GameObject* Go_Map() const { return m_Go_Map.Get(); }
  YuChangAnim* GetYuChangAnim() const { return m_YuChangAnim; }
  BianKuangAnim* GetBianKuangAnim() const { return m_BianKuangAnim; }
  Host::ParticleSystem* Pes_LeftClold() const { return m_Pes_LeftClold; }
  Host::ParticleSystem* Pes_RightClold() const { return m_Pes_RightClold; }
  Score_Nub* Left_ScoreNub() const { return m_Left_ScoreNub.get(); }
  Score_Nub* Right_ScoreNub() const { return m_Right_ScoreNub.get(); }
  const Host::GameObject* Ob_Up() const { return m_ob_up; }
  const Host::GameObject* Ob_Down() const { return m_ob_down; }
  const Host::GameObject* Ob_Left() const { return m_ob_left; }
  const Host::GameObject* Ob_Right() const { return m_ob_right; }

 private:
  World_PingPong& m_World_PingPong;
  Host::Handle<Host::GameObject> m_Go_Map;
  YuChangAnim* m_YuChangAnim = nullptr;
  BianKuangAnim* m_BianKuangAnim = nullptr;
  Host::ParticleSystem* m_Pes_LeftClold = nullptr;
  Host::ParticleSystem* m_Pes_RightClold = nullptr;
  std::unique_ptr<Score_Nub> m_Left_ScoreNub, m_Right_ScoreNub;
  // Compared by address only: the borders live as long as the arena.
  const Host::GameObject* m_ob_up = nullptr;
  const Host::GameObject* m_ob_down = nullptr;
  const Host::GameObject* m_ob_left = nullptr;
  const Host::GameObject* m_ob_right = nullptr;
};

class Wold_PingPongView : public Wold_View {
 public:
  explicit Wold_PingPongView(World_PingPong& world);
  World_PingPong* PingPongWorld() const { return m_World_PingPong; }

 private:
  World_PingPong* m_World_PingPong;
};

// Holds the scene object "PingPong_Cache" under the main scene object.
class PingPong_Cache : public CNodeBehaviour {
 public:
  explicit PingPong_Cache(World_PingPong& world) : m_World_PingPong(world) {}
  bool Init() override;
  Host::GameObject& GoCache();

 private:
  World_PingPong& m_World_PingPong;
  Host::Handle<Host::GameObject> m_GoCache;
};

}  // namespace Corvane::PingPong
