#pragma once
// The cat brawl's world: the players' cats, computer cats and one mouse fight on a
// round island; a cat pushed off it loses one of its ten lives and comes back at a
// random point; the match ends when a cat has no life left or after 180 s.
#include <cstdint>
#include <string>
#include <vector>

#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/Game1MapData.h"
#include "lockstep/MsgFilter.h"
#include "lockstep/Wold_View.h"
#include "lockstep/WorldInstance.h"
#include "lockstep/World_Map.h"
#include "services/effects/EftCache.h"

namespace Host {
class CircleCollider2D;
}

namespace Corvane {
class IPellocUI_Window;
}  // namespace Corvane

namespace Corvane::Pelloc {

class KillObs;
class Pelloc_RTime;
class World_Pelloc;

// The island: "GameScene" with the island template under it, and the map data.
class World_Pelloc_Map : public World_Map {
 public:
  // Loads the map data (refusing it when it lacks respawn or default points) and
  // puts a copy of the island under "GameScene". Throws CorvaneException when an
  // asset is missing or malformed.
  bool Init() override;
  bool Shut() override;
  void Update(float /*seconds*/) override {}

  const Game1MapData& GameMapData() const { return m_GameMapData; }
  Game1MapData& MutableGameMapData() { return m_GameMapData; }
  Host::GameObject* Map_Go();
  Host::CircleCollider2D* Map_C2d();
  // A wander point for the mouse in the island's bounding square, in steps of 0.01.
  FixMath::FixVector3 GetMapRndVect3();

 private:
  World_Pelloc* World();

  Game1MapData m_GameMapData;
  Host::Handle<Host::GameObject> m_Map_Go;
  Host::CircleCollider2D* m_Map_C2d = nullptr;
  World_Pelloc* m_World_Pelloc = nullptr;
};

class Pelloc_EftCache : public EftCache {
 public:
  explicit Pelloc_EftCache(World_Pelloc* world);
  bool Init() override;

 private:
  World_Pelloc* m_World_Pelloc;
};

class Wold_PellocView : public Wold_View {
 public:
  explicit Wold_PellocView(WorldBase* world) : Wold_View(world) {}
};

// A filter of the world's game commands that lets every command through; no world
// builds one.
class MF_InGame : public MF_LockStep {
 public:
  explicit MF_InGame(World_Pelloc* world) : m_World_Pelloc(world) {}
  bool CheckFilter(void*, const GameCommand*, void*) override { return true; }

 private:
  World_Pelloc* m_World_Pelloc;
};

class World_Pelloc : public WorldInstance<World_Pelloc> {
 public:
  World_Pelloc();
  ~World_Pelloc() override;

  bool Init() override;
  bool Load(const Corvane::StartGame_Data& data) override;
  void Update(float scaled, float unscaled) override;
  bool Shut() override;
  void LoadEftPool() override;
  void GameStart_Finish_Act(const GameCommand& cmd) override;
  void GameOver_Act(const GameCommand& cmd) override;
  uint64_t StateHash() override;

  // Builds the match from the start data; false (with LoadError set) when the
  // start data or the map cannot make one.
  virtual bool AfterLoad(const Corvane::StartGame_Data& data);
  // Every cat at its default point, then the opening sequence.
  virtual void Prepare();

  CatPlayer* CreateCatPlayer(const Corvane::GamePlayerData& data, ECatBrain brain);
  // usedefault 1: the cat's slot point; else a random respawn point, one life less.
  void ResPawn(CatPlayer& cat, int usedefault);
  void CatPlayer_Act(const Command& cmd);
  CatPlayer* GetPyById(uint32_t id) const;
  CatPlayer* GetSGPlayer(int index) const;
  CatPlayer* GetPyBySceneObject(const Host::GameObject* object) const;
  void PrintCurFm() {}

  World_Pelloc_Map* World_Pelloc_MapNode() const { return m_World_Pelloc_Map; }
  Wold_PellocView* Wold_PellocViewNode() const { return m_Wold_PellocView; }
  Corvane::Pelloc::KillObs* KillObs() const { return m_KillObs; }
  const std::vector<CatPlayer*>& Ls_CatPlayer() const { return m_Ls_CatPlayer; }
  Corvane::Pelloc::Pelloc_RTime* Pelloc_RTime() const { return m_Pelloc_RTime; }
  uint32_t AI_UId() const { return m_AI_UId; }
  void SetAI_UId(uint32_t id) { m_AI_UId = id; }
  // The open display, looked up and cached on first use.
  IPellocUI_Window* PellocUI();
  // False for a world without a presentation host (tests, benchmarks): the cats'
  // looks (animations, particles, animator triggers, the camera shake) are left
  // alone, as its sounds and effects are.
  bool Presenting() const { return &Host() != &IWorldHost::Silent(); }
  // Why the last load refused; empty after a good one.
  const std::string& LoadError() const { return m_LoadError; }

 protected:
  // The world's nodes, made in a fresh tree (the caller adds them in its order).
  struct Nodes {
    Corvane::WoldTime* time;
    World_Pelloc_Map* map;
    Corvane::Pelloc::Pelloc_RTime* rtime;
    CNodeBehaviour* rlife;  // none when not wanted
    Corvane::World_TimeTrigger* trigger;
    Corvane::Pelloc::KillObs* kills;
    Pelloc_EftCache* effects;
    Wold_PellocView* view;
    Corvane::WorldGameOverNode* gameOver;  // none when not wanted
  };
  Nodes MakeNodes(bool withLife, bool withGameOver);
  // The mouse's player data (id 500, camp -1, the name table's row 2000).
  Corvane::GamePlayerData MouseData() const;
  bool Refuse(const std::string& why);

  World_Pelloc_Map* m_World_Pelloc_Map = nullptr;
  Corvane::Pelloc::Pelloc_RTime* m_Pelloc_RTime = nullptr;
  IPellocUI_Window* m_pellocui = nullptr;
  Wold_PellocView* m_Wold_PellocView = nullptr;
  Corvane::Pelloc::KillObs* m_KillObs = nullptr;
  std::vector<CatPlayer*> m_Ls_CatPlayer;
  uint32_t m_AI_UId = 0;
  std::string m_LoadError;
};

}  // namespace Corvane::Pelloc
