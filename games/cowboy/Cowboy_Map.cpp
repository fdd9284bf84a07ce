/*
 * Loads and checks the obstacle grid, builds the arena scenery and gives the pools a scene object
 * to hang under. A grid comes either from JSON through FromJson, which returns an error text
 * instead of throwing, or from the regular layout rule in Rebuild. Cowboy_Map::Init does not fetch
 * the grid: it arrives through SetGameMapData, and it has to be there before the obstacle manager
 * starts, since that reads the points and areas from here. Init throws when the template or a
 * border is absent, so a later reader can count on those handles having been set.
 */
#include "games/cowboy/Cowboy_Map.h"

#include <cmath>

#include "games/cowboy/World_Cowboy.h"
#include "games/cowboy/World_CowboyConstant.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/WorldOf.h"
#include "platform/host/present/Animator.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/effects/EftCache.h"
#include "services/effects/Smoke_AutoGenEft.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::Cowboy {
namespace {

// Leaves out untouched when it refuses, because every element is checked before the first one is
// stored.
bool ReadVec3(const nlohmann::json& j, Host::Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j)
    if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
  out = Host::Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
  return true;
}

// Halves go to the even neighbour under the default rounding mode: 0.125 becomes 12.5, then 12,
// then 0.12.
float RoundHundredth(float v) { return std::nearbyint(v * 100.0f) / 100.0f; }

// Gives null when the path leads nowhere, so the caller decides whether that is fatal.
Host::GameObject* FindChild(Host::GameObject& root, std::string_view path) {
  Host::Transform* t = root.GetTransform().Find(path);
  return t != nullptr ? &t->GetGameObject() : nullptr;
}

}  // namespace

// With a first point of 3, an X_Area of 5 and a Y_Area of 1 the result is 3, 8, 4, 9. An areaId
// outside Ls_Area throws from at(), and so does a negative one, which the cast turns into a huge
// index.
void Game2MapData::GetAreaIndexes(int areaId, int out[4]) const {
  const int b = Ls_Area.at(static_cast<std::size_t>(areaId));
  out[0] = b;
  out[1] = b + X_Area;
  out[2] = b + Y_Area;
  out[3] = b + X_Area + Y_Area;
}

// Returns copies of the four positions in the order GetAreaIndexes fixes.
std::vector<Host::Vector3> Game2MapData::GetAreaList(int areaId) const {
  int idx[4];
  GetAreaIndexes(areaId, idx);
  std::vector<Host::Vector3> points;
  for (int i : idx) points.push_back(Default_Vec3.at(static_cast<std::size_t>(i)));
  return points;
}

std::string Game2MapData::FromJson(const nlohmann::json& data, Game2MapData& out) {
  // The target is cleared first, so after an error it holds only what was read up to that point;
  // callers must look at the returned text before using it.
  out = Game2MapData{};
  if (!data.is_object()) return "the map data is not an object";
  const auto points = data.find("Default_Vec3");
  if (points == data.end() || !points->is_array()) return "Default_Vec3 is missing";
  for (const auto& p : *points) {
    Host::Vector3 v;
    if (!ReadVec3(p, v)) return "Default_Vec3 holds a point that is not three numbers";
    out.Default_Vec3.push_back(v);
  }
  const auto areas = data.find("Ls_Area");
  if (areas == data.end() || !areas->is_array()) return "Ls_Area is missing";
  for (const auto& a : *areas) {
    if (!a.is_number_integer()) return "Ls_Area holds a value that is not an integer";
    out.Ls_Area.push_back(a.get<int>());
  }
  // Both strides are checked before either is read, so the two get calls below cannot meet a
  // missing key or a wrong type.
  for (const char* key : {"X_Area", "Y_Area"}) {
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer()) return std::string(key) + " is missing";
  }
  out.X_Area = data["X_Area"].get<int>();
  out.Y_Area = data["Y_Area"].get<int>();
  const struct {
    const char* key;
    Host::Vector3* to;
  } ends[] = {{"V3_Left_Up", &out.V3_Left_Up},
              {"V3_Left_Down", &out.V3_Left_Down},
              {"V3_Right_Up", &out.V3_Right_Up},
              {"V3_Right_Down", &out.V3_Right_Down}};
  for (const auto& e : ends) {
    const auto it = data.find(e.key);
    if (it == data.end() || !ReadVec3(*it, *e.to)) return std::string(e.key) + " is not three numbers";
  }
  if (out.Ls_Area.empty()) return "the map has no area";
  // One obstacle stands in each area at most; a new one needs a spare point.
  if (out.Default_Vec3.size() <= out.Ls_Area.size())
    return "the map has " + std::to_string(out.Default_Vec3.size()) + " points for " +
           std::to_string(out.Ls_Area.size()) + " areas; it needs more points than areas";
  // The corner sums are done in 64 bits, so large strides cannot overflow int and slip past the
  // range check. With 20 points, a first point of 14, an X_Area of 5 and a Y_Area of 1, the far
  // corner is 20 and the area is refused.
  const long long count = static_cast<long long>(out.Default_Vec3.size());
  for (std::size_t a = 0; a < out.Ls_Area.size(); ++a) {
    const long long b = out.Ls_Area[a];
    for (long long i : {b, b + out.X_Area, b + out.Y_Area, b + out.X_Area + out.Y_Area}) {
      if (i < 0 || i >= count)
        return "area " + std::to_string(a) + " names point " + std::to_string(i) + " of " + std::to_string(count);
    }
  }
  return {};
}

// Fills the points and area starts of data together with the view's own copy of the points; the
// strides and the four end positions in data stay as they were.
void Game2MapDataView::Rebuild(Game2MapData& data) {
  Default_Vec3.clear();
  data.Default_Vec3.clear();
  for (int i = 0; i < X_Nub; ++i) {
    // The inner loop runs up a column, so point (i, j) gets index i * Y_Nub + j. Swapping the
    // loops would renumber the grid and change which points the area strides reach.
    for (int j = 0; j < Y_Nub; ++j) {
      const Host::Vector3 p(RoundHundredth(V3_Start.x + Interval_X * static_cast<float>(i)),
                            RoundHundredth(V3_Start.y + Interval_Y * static_cast<float>(j)), V3_Start.z);
      Default_Vec3.push_back(p);
      data.Default_Vec3.push_back(p);
    }
  }
  data.Ls_Area.clear();
  if (X_Area <= 0 && Y_Area <= 0) return;  // the strides would never reach the end
  int s = 0;
  // Even steps add X_Area and odd steps add Y_Area. For 6 points with strides 2 and 1 the starts
  // are 0, 2, 3 and 5; the next would be 6, which ends the loop.
  for (int k = 0; s < static_cast<int>(Default_Vec3.size()); ++k) {
    data.Ls_Area.push_back(s);
    s += k % 2 == 0 ? X_Area : Y_Area;
  }
}

bool Cowboy_Map::Init() {
  // The base runs first because the template is instantiated under Go_MainScene.
  World_Map::Init();
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
      World_CowboyConstant::Asset_Arena);
  if (!tmpl) throw CorvaneException("Asset id11000 is not the arena template");
  Host::GameObject& map = tmpl->Instantiate(&Go_MainScene()->GetTransform());
  m_Go_Map = Host::Handle<Host::GameObject>(&map);
  // Moves the effect pool's object into this scene; a map without a world or an effect cache still
  // builds its scenery.
  if (world != nullptr && world->EftCache() != nullptr)
    world->EftCache()->GoEftCache().GetTransform().SetParent(&Go_MainScene()->GetTransform());
  const auto& c = World_CowboyConstant::Instance();
  const struct {
    std::string_view name;
    Host::Handle<Host::GameObject>* to;
  } borders[] = {{c.Str_Ob_Up, &m_Go_Ob_Up},
                 {c.Str_Ob_Down, &m_Go_Ob_Down},
                 {c.Str_Ob_Left, &m_Go_Ob_Left},
                 {c.Str_Ob_Right, &m_Go_Ob_Right}};
  // All four borders are required, and a missing one throws here, by name, rather than leaving a
  // null handle to be met during play.
  for (const auto& b : borders) {
    Host::GameObject* go = FindChild(map, "obstacles/" + std::string(b.name));
    if (go == nullptr) throw CorvaneException("The arena has no border obstacles/" + std::string(b.name));
    *b.to = Host::Handle<Host::GameObject>(go);
  }
  // The smoke puffs of the arena show from the world's particle pools.
  if (world != nullptr && world->EftCache() != nullptr) {
    // An explicit stack visits every transform below the arena root, so puffs are found at any
    // depth.
    std::vector<Host::Transform*> stack{&map.GetTransform()};
    while (!stack.empty()) {
      Host::Transform* t = stack.back();
      stack.pop_back();
      for (auto* smoke : t->GetGameObject().GetComponents<Smoke_AutoGenEft>()) {
        PresentSafely("Smoke", [&] { smoke->SetPool(&world->EftCache()->GetPtcEftCache(smoke->PtcId)); });
      }
      for (Host::Transform* child : t->Children()) stack.push_back(child);
    }
  }
  return CNodeBehaviour::Init();
}

bool Cowboy_Map::Shut() {
  // Dropping the grid means GameMapData() gives empty lists from here on; a new grid has to be set
  // before obstacles are generated again.
  m_GameMapData = Game2MapData{};
  return World_Map::Shut();
}

// Searches the arena on each call and returns null when the arena object is gone, so callers must
// check.
Host::Animator* Cowboy_Map::Map_Ator() const {
  Host::GameObject* map = m_Go_Map.Get();
  return map != nullptr ? map->GetComponentInChildren<Host::Animator>(true) : nullptr;
}

// Phase 0 clears the animator's "show" flag; any other phase sets it and also plays particle 11023
// at the origin.
void Cowboy_Map::PhaseAction(int phase) {
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  if (Host::Animator* ator = Map_Ator()) ator->SetBool("show", phase != 0);
  if (phase != 0 && world != nullptr) world->PlayPtc(11023, Host::Vector3(0, 0, 0));
}

// Does nothing to the scene unless the world, its map and the main scene all exist, so the map has
// to be initialised before this node for the parenting to happen.
bool Cowboy_Cache::Init() {
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  if (world != nullptr && world->GetCowboy_Map() != nullptr && world->GetCowboy_Map()->Go_MainScene() != nullptr)
    GoCache().GetTransform().SetParent(&world->GetCowboy_Map()->Go_MainScene()->GetTransform());
  return CNodeBehaviour::Init();
}

// Creates the object on first use and again if the handle has gone empty, which is why it can
// return a reference. Parenting is left to Init.
Host::GameObject& Cowboy_Cache::GoCache() {
  if (m_GoCache.Get() == nullptr) m_GoCache = Host::Handle<Host::GameObject>(&Host::GameObject::Create("Cowboy_Cache"));
  return *m_GoCache.Get();
}

}  // namespace Corvane::Cowboy
