/*
 * Lays and recycles the boxes the frogs jump along. Init reads the configuration, builds a pool
 * over Box_Factory and lays the opening row; after that ReachBox is what moves the row on, sending
 * old boxes back through ReduceBox and adding new ones through GenBox. The boxes in use sit in a
 * ring in the order they were laid, with ids rising by one, and both the recycling test and the
 * number of boxes to add rest on that. Widths and gaps become fixed point before they take part in
 * a position.
 */
#include "games/rivercrossing/RiverCrossing_BoxGen.h"

#include <cmath>

#include "framework/CorvaneException.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/WorldOf.h"
#include "platform/host/assets/DataAsset.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::RiverCrossing {

using FixMath::Fix64;
using FixMath::FixVector3;

namespace {
ResourcesManagerMoudle& Resources() {
  ResourcesManagerMoudle* r = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  if (r == nullptr) throw CorvaneException("No resources module");
  return *r;
}

// Refuses an empty list because Init reads entry 0 and GenBox uses its draw directly as an index.
std::vector<float> ReadLengths(const nlohmann::json& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_array() || it->empty())
    throw CorvaneException(std::string("Box configuration (asset 13002): ") + key + " must be a list of at least one number");
  std::vector<float> values;
  for (const auto& v : *it) {
    // is_number has to come first: get<double> on a string would throw the JSON library's own
    // error, without the key's name.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() <= 0.0)
      throw CorvaneException(std::string("Box configuration (asset 13002): ") + key + " holds " + v.dump() +
                             ", not a positive number");
    values.push_back(v.get<float>());
  }
  return values;
}
}  // namespace

Box_Info* Box_Factory::CreateObj() {
  auto tmpl = Resources().LoadAssetById<Host::GameObjectTemplate>(RiverCrossingConstant::Asset_Box);
  if (!tmpl) throw CorvaneException("The box template (asset 13001) does not load");
  // A scene root, not a child of the map: the collision step reads every collider's
  // world pose each turn, and a root's pose is its own, without a walk up the
  // parents. The generator destroys its boxes when it shuts.
  Host::GameObject& go = tmpl->Instantiate(nullptr);
  Box_Info* box = go.GetComponent<Box_Info>();
  if (box == nullptr) box = &go.AddComponent<Box_Info>();
  // A new box enters the pool inactive, the same state ReduceBox leaves a used one in.
  go.SetActive(false);
  return box;
}

void Box_Factory::ReleaseObj(Box_Info* box) {
  // Skips null and a box that no longer lives, so an object is not destroyed a second time.
  if (box != nullptr && Host::IsAlive(box)) box->GetGameObject().Graph().Destroy(box->GetGameObject());
}

RiverCrossing_BoxGen::RiverCrossing_BoxGen() = default;
RiverCrossing_BoxGen::~RiverCrossing_BoxGen() = default;

World_RiverCrossing* RiverCrossing_BoxGen::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

RiverCrossing_Box_Config RiverCrossing_BoxGen::ParseConfig(const nlohmann::json& data) {
  if (!data.is_object()) throw CorvaneException("Box configuration (asset 13002) is not an object");
  RiverCrossing_Box_Config config;
  config.Ls_BoxWidth = ReadLengths(data, "Ls_BoxWidth");
  config.Ls_BoxInterval = ReadLengths(data, "Ls_BoxInterval");
  const auto sps = data.find("Ls_Sps");
  if (sps == data.end() || !sps->is_array() || sps->empty())
    throw CorvaneException("Box configuration (asset 13002): Ls_Sps must be a list of at least one sprite asset id");
  for (const auto& id : *sps) {
    // Checked here so that Init can read the ids as int without testing them again.
    if (!id.is_number_integer()) throw CorvaneException("Box configuration (asset 13002): Ls_Sps holds " + id.dump());
    // One empty slot per id keeps the indexes of this list and of the JSON list equal; Init fills
    // slot i from id i.
    config.Ls_Sps.push_back(nullptr);  // loaded by Init
  }
  return config;
}

bool RiverCrossing_BoxGen::Init() {
  auto asset = Resources().LoadAssetById<Host::DataAsset>(RiverCrossingConstant::Asset_BoxConfig);
  if (!asset) throw CorvaneException("The box configuration (asset 13002) does not load");
  m_RiverCrossing_Box_Config = ParseConfig(asset->Data());
  const auto& ids = asset->Data().at("Ls_Sps");
  for (size_t i = 0; i < ids.size(); ++i) {
    m_RiverCrossing_Box_Config.Ls_Sps[i] = Resources().LoadAssetById<Host::Sprite>(ids[i].get<int>());
    if (!m_RiverCrossing_Box_Config.Ls_Sps[i])
      throw CorvaneException("Box configuration (asset 13002): sprite " + ids[i].dump() + " does not load");
  }
  // When Init runs again, the earlier pool is emptied while the factory it was given still exists;
  // the next line replaces that factory.
  if (m_OP_Box) m_OP_Box->Free();
  m_Factory = std::make_unique<Box_Factory>(World_RiverCrossing() != nullptr ? World_RiverCrossing()->RiverCrossing_Map() : nullptr);
  m_OP_Box = std::make_unique<ObjectPool<Box_Info*>>(m_Factory.get(), RiverCrossingConstant::IBoxPool,
                                                     RiverCrossingConstant::IBoxPoolGrow);
  m_First = 0;
  m_Count = 0;
  // Box 0 is laid by hand because GenBox measures from the last box and cannot work on an empty
  // ring. It takes the first width in the list and draws nothing from the random source.
  Box_Info* first = m_OP_Box->Spawn();
  m_Current_Box = first;
  first->SetWidth(0, Fix64::FromFloat(m_RiverCrossing_Box_Config.Ls_BoxWidth[0]));
  first->TSV3(RiverCrossingConstant::Instance().TSV3_Box_Start);
  Append(*first);
  // Ids 1 to 10, so the row starts with eleven boxes.
  for (int i = 0; i < RiverCrossingConstant::IBoxCount; ++i) GenBox();
  return CNodeBehaviour::Init();
}

bool RiverCrossing_BoxGen::Shut() {
  // Every box, out or in the pool, is a scene root of its own: destroy them all.
  for (int i = 0; i < m_Count; ++i) m_OP_Box->UnSpawn(&BoxAt(i));
  if (m_OP_Box) m_OP_Box->Free();
  m_Count = 0;
  // With no current box, ReachBox returns at once and the world's state digest leaves the boxes
  // out.
  m_Current_Box = nullptr;
  return CNodeBehaviour::Shut();
}

void RiverCrossing_BoxGen::Append(Box_Info& box) {
  if (m_Count == RingCapacity) throw CorvaneException("Box ring full");
  // The slot wraps around: with m_First 30 and 5 boxes out, the next box goes to slot (30 + 5) %
  // 32 = 3.
  m_Ring[(m_First + m_Count) % RingCapacity] = &box;
  ++m_Count;
}

void RiverCrossing_BoxGen::GenBox() {
  Corvane::WorldRandom& random = World_RiverCrossing()->WorldRandom();
  const auto& cfg = m_RiverCrossing_Box_Config;
  // Three draws per box, in the fixed order width, gap, picture. Adding, dropping or swapping a
  // draw changes every later box and anything else drawn from the same source, such as the
  // computer frog's hold times.
  const int i = random.Next(0, static_cast<int32_t>(cfg.Ls_BoxWidth.size()));
  const int j = random.Next(0, static_cast<int32_t>(cfg.Ls_BoxInterval.size()));
  const int s = random.Next(0, static_cast<int32_t>(cfg.Ls_Sps.size()));
  const Fix64 w = Fix64::FromFloat(cfg.Ls_BoxWidth[i]);
  const Fix64 g = Fix64::FromFloat(cfg.Ls_BoxInterval[j]);
  Box_Info& last = Last_Box();
  Box_Info* box = m_OP_Box->Spawn();
  // Positions are centres, so half of each width and the gap lie between them. For example, a last
  // box at x -5 with width 2, a new width of 3 and a gap of 1.5 give -5 + 1 + 1.5 + 1.5 = -1.
  box->TSV3(last.TSV3() + FixVector3(last.FWidth() / 2 + w / 2 + g, Fix64(), Fix64()));
  // Ids must rise by one without gaps, since ReachBox turns an id difference into a number of
  // boxes.
  box->SetWidth(last.Id() + 1, w);
  // A box without a sprite renderer just keeps its look; the picture was drawn anyway, so the
  // random sequence is unaffected.
  if (Host::SpriteRenderer* sp = box->Sp()) sp->SetSprite(cfg.Ls_Sps[s]);
  Append(*box);
}

void RiverCrossing_BoxGen::ReachBox(Box_Info& box) {
  // Landing on the current box again, or on one behind it, changes nothing; this also covers the
  // frog that trails.
  if (m_Current_Box == nullptr || box.Id() <= m_Current_Box->Id()) return;
  // Going from box 4 to box 7 gives n = 3: boxes 0 and 1 go back (7 - 2 = 5 is still kept), boxes
  // 15 to 17 are laid, and boxes 2 to 17 are out, 16 in all.
  const int n = box.Id() - m_Current_Box->Id();
  m_Current_Box = &box;
  // The boxes left behind go back before the new ones are laid, so at most 16 are
  // ever out and the pool of 20 never grows. Taking back draws nothing: the row
  // and the random sequence are those of laying first.
  while (m_Count > 0 && m_Current_Box->Id() - First_Box().Id() > RiverCrossingConstant::IBoxBehind) ReduceBox();
  for (int k = 0; k < n; ++k) GenBox();
}

void RiverCrossing_BoxGen::ReduceBox() {
  if (m_Count == 0) return;
  Box_Info* oldest = m_Ring[m_First];
  m_Ring[m_First] = nullptr;
  m_First = (m_First + 1) % RingCapacity;
  --m_Count;
  oldest->SetActive(false);
  m_OP_Box->UnSpawn(oldest);
}

}  // namespace Corvane::RiverCrossing
