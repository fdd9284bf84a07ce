#pragma once
// The arena: its scenery template, the four borders bullets meet, and the grid the
// obstacles stand on (the map data). The data is checked when it loads, so a bad
// asset refuses the match instead of sending the obstacle search out of range.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lockstep/World_Map.h"
#include "platform/host/math/Vector3.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Host {
class Animator;
}

namespace Corvane::Cowboy {

class World_Cowboy;

struct Game2MapData {
  std::vector<Host::Vector3> Default_Vec3;
  std::vector<int> Ls_Area;
  int X_Area = 0;
  int Y_Area = 0;
  Host::Vector3 V3_Left_Up, V3_Left_Down, V3_Right_Up, V3_Right_Down;

  Host::Vector3 V3_Left_Mid() const { return (V3_Left_Up + V3_Left_Down) / 2.0f; }
  Host::Vector3 V3_Right_Mid() const { return (V3_Right_Up + V3_Right_Down) / 2.0f; }

  // The grid indexes of an area's four points: its first, then across, up, and the
  // far corner.
  void GetAreaIndexes(int areaId, int out[4]) const;
  std::vector<Host::Vector3> GetAreaList(int areaId) const;

  // Reads the asset's JSON. Empty text when it is sound, else what is wrong: an
  // area whose points leave the grid, or no more points than areas (the free-point
  // search needs one spare).
  static std::string FromJson(const nlohmann::json& data, Game2MapData& out);
};

// The designers' grid rule: columns of Y_Nub points, X_Nub columns, each point taken
// to the nearest 0.01; the areas start every X_Area, then Y_Area points in turn.
struct Game2MapDataView {
  Host::Vector3 V3_Start;
  float Interval_X = 1, Interval_Y = 1;
  int X_Nub = 0, Y_Nub = 0, X_Area = 0, Y_Area = 0;
  std::vector<Host::Vector3> Default_Vec3;

  void Rebuild(Game2MapData& data);
};

class Cowboy_Map : public World_Map {
 public:
  bool Init() override;
  bool Shut() override;
  void PhaseAction(int phase);

  const Game2MapData& GameMapData() const { return m_GameMapData; }
  void SetGameMapData(const Game2MapData& data) { m_GameMapData = data; }
  Host::GameObject* Go_Ob_Up() const { return m_Go_Ob_Up.Get(); }
  Host::GameObject* Go_Ob_Down() const { return m_Go_Ob_Down.Get(); }
  Host::GameObject* Go_Ob_Left() const { return m_Go_Ob_Left.Get(); }
  Host::GameObject* Go_Ob_Right() const { return m_Go_Ob_Right.Get(); }
  Host::GameObject* Go_Map() const { return m_Go_Map.Get(); }
  Host::Animator* Map_Ator() const;

 private:
  Game2MapData m_GameMapData;
  Host::Handle<Host::GameObject> m_Go_Ob_Up, m_Go_Ob_Down, m_Go_Ob_Left, m_Go_Ob_Right, m_Go_Map;
};

// The empty object the bullet and obstacle pools hang their copies under.
class Cowboy_Cache : public CNodeBehaviour {
 public:
  bool Init() override;
  bool Shut() override { return CNodeBehaviour::Shut(); }
  Host::GameObject& GoCache();

 private:
  Host::Handle<Host::GameObject> m_GoCache;
};

}  // namespace Corvane::Cowboy
