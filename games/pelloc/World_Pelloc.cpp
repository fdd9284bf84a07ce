#include "games/pelloc/World_Pelloc.h"

#include <exception>

#include "framework/CorvaneException.h"
#include "framework/DebugHandler.h"
#include "framework/ModuleRegistry.h"
#include "games/pelloc/CatAIBase.h"
#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/Pelloc_RTime.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/ECommand.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/StateDigest.h"
#include "lockstep/WorldOf.h"
#include "lockstep/windows/IInGamePing_Window.h"
#include "lockstep/windows/IPellocUI_Window.h"
#include "platform/host/assets/AudioClip.h"
#include "platform/host/assets/DataAsset.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/GameConstant.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/tables/Name_Table.h"
#include "services/tables/TableManager.h"

namespace Corvane::Pelloc {
namespace {

ResourcesManagerMoudle& Resources() { return *ResourcesManagerComponent::Instance()->ResourcesManagerMoudle(); }

enum class EPellocPhase { Prepare, InGaming, GameOver };

}  // namespace

// ---- map ----------------------------------------------------------------------

bool World_Pelloc_Map::Init() {
  World_Map::Init();
  m_Map_Go = {};
  m_Map_C2d = nullptr;
  auto data = Resources().LoadAssetById<Host::DataAsset>(PellocAssets::MapData);
  if (!data) throw CorvaneException("Map data " + std::to_string(PellocAssets::MapData) + " did not load");
  m_GameMapData = Game1MapData::FromJson(data->Data(), "map data " + std::to_string(PellocAssets::MapData));
  auto island = Resources().LoadAssetById<Host::GameObjectTemplate>(PellocAssets::Island);
  if (!island) throw CorvaneException("Island " + std::to_string(PellocAssets::Island) + " did not load");
  island->Instantiate(&Go_MainScene()->GetTransform());
  if (Map_C2d() == nullptr) throw CorvaneException("The island has no circle collider at Map1/map");
  return true;
}

bool World_Pelloc_Map::Shut() {
  if (Host::GameObject* go = m_Map_Go.Get()) go->Graph().Destroy(*go);
  m_Map_Go = {};
  m_Map_C2d = nullptr;
  m_GameMapData = Game1MapData();
  return World_Map::Shut();
}

Host::GameObject* World_Pelloc_Map::Map_Go() {
  if (m_Map_Go.Get() == nullptr && Go_MainScene() != nullptr) {
    Host::Transform* t = Go_MainScene()->GetTransform().Find("Map1/map");
    if (t != nullptr) m_Map_Go = Host::Handle<Host::GameObject>(&t->GetGameObject());
  }
  return m_Map_Go.Get();
}

Host::CircleCollider2D* World_Pelloc_Map::Map_C2d() {
  if (m_Map_C2d == nullptr)
    if (Host::GameObject* go = Map_Go()) m_Map_C2d = go->GetComponent<Host::CircleCollider2D>();
  return m_Map_C2d;
}

FixMath::FixVector3 World_Pelloc_Map::GetMapRndVect3() {
  Host::CircleCollider2D* circle = Map_C2d();
  Host::GameObject* go = Map_Go();
  if (circle == nullptr || go == nullptr || World() == nullptr) return {};
  const float r = circle->Radius();
  const int k = static_cast<int>(r);
  const Host::Vector3 c = go->GetTransform().Position();
  const Host::Vector3 corner(c.x - r, c.y - r, c.z);
  const float x = static_cast<float>(World()->WorldRandom().Next(0, k * 200) / 100.0);
  const float y = static_cast<float>(World()->WorldRandom().Next(0, k * 200) / 100.0);
  return FixMath::FixVector3::FromFloat(corner.x, corner.y, corner.z) +
         FixMath::FixVector3(FixMath::Fix64::FromFloat(x), FixMath::Fix64::FromFloat(y), FixMath::Fix64::Zero());
}

World_Pelloc* World_Pelloc_Map::World() {
  if (m_World_Pelloc == nullptr) m_World_Pelloc = WorldOf<World_Pelloc>(*this);
  return m_World_Pelloc;
}

// ---- effect cache ----------------------------------------------------------------

Pelloc_EftCache::Pelloc_EftCache(World_Pelloc* world)
    : EftCache(World_PellocConstant::Instance().DefaultPoolSize, World_PellocConstant::Instance().DefaultPoolIncrease),
      m_World_Pelloc(world) {}

bool Pelloc_EftCache::Init() {
  if (m_World_Pelloc != nullptr && m_World_Pelloc->World_Pelloc_MapNode() != nullptr)
    if (Host::GameObject* scene = m_World_Pelloc->World_Pelloc_MapNode()->Go_MainScene())
      GoEftCache().GetTransform().SetParent(&scene->GetTransform());
  return EftCache::Init();
}

// ---- world ---------------------------------------------------------------------

World_Pelloc::World_Pelloc() = default;
World_Pelloc::~World_Pelloc() = default;

bool World_Pelloc::Init() {
  const bool done = WorldInstance::Init();
  SetWold_State(EWold_State::E_Prepare);
  for (uint32_t type : {static_cast<uint32_t>(EC_KeyBoard_Down), static_cast<uint32_t>(EC_KeyBoard_Up)})
    AddEvent_Input(type, [this](const Command* cmd, const Frame*) { CatPlayer_Act(*cmd); });
  return done;
}

bool World_Pelloc::Load(const Corvane::StartGame_Data& data) {
  if (!WorldInstance::Load(data)) return false;
  return AfterLoad(data);
}

bool World_Pelloc::Refuse(const std::string& why) {
  m_LoadError = why;
  DebugHandler::LogError("Cat brawl: " + why);
  return false;
}

World_Pelloc::Nodes World_Pelloc::MakeNodes(bool withLife, bool withGameOver) {
  Nodes n{};
  n.time = MakeNode<Corvane::WoldTime>(nullptr);
  n.map = MakeNode<World_Pelloc_Map>(nullptr);
  n.rtime = MakeNode<Corvane::Pelloc::Pelloc_RTime>(nullptr);
  n.rlife = withLife ? MakeNode<RLife>(nullptr) : nullptr;
  n.trigger = MakeNode<Corvane::World_TimeTrigger>(nullptr);
  n.kills = MakeNode<Corvane::Pelloc::KillObs>(nullptr);
  n.effects = MakeNode<Pelloc_EftCache>(nullptr, this);
  n.view = MakeNode<Wold_PellocView>(nullptr, this);
  n.gameOver = withGameOver ? &WorldGameOverNode() : nullptr;
  // The caller adds them again in the order its world updates them.
  Root_Bv().RemoveAll();
  SetWoldTime(n.time);
  SetWorld_TimeTrigger(n.trigger);
  SetEftCache(n.effects);
  m_World_Pelloc_Map = n.map;
  m_Pelloc_RTime = n.rtime;
  m_KillObs = n.kills;
  m_Wold_PellocView = n.view;
  return n;
}

Corvane::GamePlayerData World_Pelloc::MouseData() const {
  Corvane::GamePlayerData mouse;
  mouse.set_id(PellocAssets::MouseId);
  mouse.set_m_camp(-1);
  TableManager* tables = ModuleRegistry::Current().GetModule<TableManager>();
  auto names = tables != nullptr ? tables->GetTable<Name_Table>() : nullptr;
  const Name_Row* row = names ? names->GetRowById(PellocAssets::MouseNameRow) : nullptr;
  mouse.set_name(row != nullptr && row->text ? *row->text : std::string());
  mouse.set_skin(0);
  mouse.set_m_type(GamePlayerData::AI_Player);
  return mouse;
}

bool World_Pelloc::AfterLoad(const Corvane::StartGame_Data& data) {
  m_LoadError.clear();
  // The rules rank the first two players; a match without them has no result.
  if (data.m_ls_gameplayerdata_size() < 2)
    return Refuse("start data lists " + std::to_string(data.m_ls_gameplayerdata_size()) +
                  " players; a match needs at least two");
  WorldRandom().SetSeed(data.m_seed());
  m_AI_UId = 100;
  const Nodes n = MakeNodes(true, true);
  for (CNodeBehaviour* node : {static_cast<CNodeBehaviour*>(n.time), static_cast<CNodeBehaviour*>(n.trigger),
                               static_cast<CNodeBehaviour*>(n.rtime), n.rlife, static_cast<CNodeBehaviour*>(n.map),
                               static_cast<CNodeBehaviour*>(n.kills), static_cast<CNodeBehaviour*>(n.view),
                               static_cast<CNodeBehaviour*>(n.effects), static_cast<CNodeBehaviour*>(n.gameOver)})
    Root_Bv().Add(node);
  m_pellocui = Windows().OpenInstanceUIWindow<IPellocUI_Window>(WorldWindowLayer::Normal);
  Windows().OpenInstanceUIWindow<IInGamePing_Window>(WorldWindowLayer::TopBar);
  if (m_pellocui != nullptr) m_pellocui->SetWorld_Pelloc(this);
  m_Ls_CatPlayer.clear();
  for (const auto& p : data.m_ls_gameplayerdata()) {
    if (p.m_type() == GamePlayerData::Main_Player || p.m_type() == GamePlayerData::Other_Player)
      CreateCatPlayer(p, ECatBrain::Brain_Player);
    else if (p.m_type() == GamePlayerData::AI_Player)
      CreateCatPlayer(p, ECatBrain::Brain_AICat);
  }
  CreateCatPlayer(MouseData(), ECatBrain::Brain_AIMouse);
  try {
    Root_Bv().Init();
  } catch (const std::exception& e) {
    return Refuse(std::string("the island or a cat did not load: ") + e.what());
  }
  LoadEftPool();
  Prepare();
  return true;
}

CatPlayer* World_Pelloc::CreateCatPlayer(const Corvane::GamePlayerData& data, ECatBrain brain) {
  CatPlayer* cat = MakeNode<CatPlayer>(nullptr, this, data, brain);
  m_Ls_CatPlayer.push_back(cat);
  return cat;
}

void World_Pelloc::LoadEftPool() {
  ResourcesManagerMoudle& res = Resources();
  Corvane::EftCache* cache = EftCache();
  const GameConstant& k = GameConstant::Instance();
  PresentSafely("LoadEftPool", [&] {
    auto& package = res.GetAssetPackage();
    if (cache != nullptr) {
      for (const AssetItem* item : package.GetTagByRange(PellocAssets::EftPoolLow, PellocAssets::EftPoolHigh, k.Tag_Part))
        cache->GetPtcEftCache(item->id);
      for (const AssetItem* item : package.GetTagByRange(PellocAssets::EftPoolLow, PellocAssets::EftPoolHigh, k.Tag_Anim))
        cache->GetAnimEftCache(item->id);
    }
    for (const AssetItem* item : package.GetTagByRange(PellocAssets::SoundLow, PellocAssets::SoundHigh, k.Tag_Audio))
      res.LoadAssetById<Host::AudioClip>(item->id);
  });
}

void World_Pelloc::Prepare() {
  for (CatPlayer* cat : m_Ls_CatPlayer) ResPawn(*cat, 1);
  if (m_Wold_PellocView != nullptr) m_Wold_PellocView->ReadyStart();
}

void World_Pelloc::ResPawn(CatPlayer& cat, int usedefault) {
  if (Wold_State() == EWold_State::E_GameOver || m_World_Pelloc_Map == nullptr) return;
  const Game1MapData& map = m_World_Pelloc_Map->GameMapData();
  Host::Vector3 point;
  const int slot = cat.UIId();
  const bool hasSlotPoint = slot >= 0 && slot < static_cast<int>(map.Default_Vec2.size());
  if (cat.IsMouse()) {
    point = map.Vec_Md;
  } else if (usedefault == 1 && hasSlotPoint) {
    point = map.Default_Vec2[static_cast<std::size_t>(slot)];
  } else {
    if (map.Player_Vec2.empty()) return;
    const int i = WorldRandom().Next(0, static_cast<int32_t>(map.Player_Vec2.size()));
    point = map.Player_Vec2[static_cast<std::size_t>(i)];
    // A cat of a slot without a default point starts at a random point, at no cost.
    if (usedefault != 1) cat.Life().SetValue(cat.Life() - 1);
  }
  if (cat.Life() > 0) cat.ResPawn(point.x, point.y, point.z);
}

void World_Pelloc::CatPlayer_Act(const Command& cmd) {
  if (Wold_State() != EWold_State::E_InGaming) return;
  if (CatPlayer* cat = GetPyById(static_cast<uint32_t>(cmd.command_sender()))) cat->HandleCommand(cmd);
}

CatPlayer* World_Pelloc::GetPyById(uint32_t id) const {
  for (CatPlayer* cat : m_Ls_CatPlayer)
    if (cat->Id() == id) return cat;
  return nullptr;
}

CatPlayer* World_Pelloc::GetSGPlayer(int index) const {
  const auto& players = StartGame_Data().m_ls_gameplayerdata();
  if (index < 0 || index >= players.size()) return nullptr;
  return GetPyById(players[index].id());
}

CatPlayer* World_Pelloc::GetPyBySceneObject(const Host::GameObject* object) const {
  if (object == nullptr) return nullptr;
  for (CatPlayer* cat : m_Ls_CatPlayer)
    if (cat->CatActor().Go() == object) return cat;
  return nullptr;
}

void World_Pelloc::Update(float scaled, float /*unscaled*/) {
  switch (Wold_State()) {
    case EWold_State::E_InGaming:
      Root_Bv().Update(scaled);
      break;
    case EWold_State::E_Prepare:
    case EWold_State::E_GameOver:
      if (World_TimeTrigger() != nullptr) World_TimeTrigger()->Update(scaled);
      break;
  }
}

void World_Pelloc::GameStart_Finish_Act(const GameCommand& /*cmd*/) {
  SetWold_State(EWold_State::E_InGaming);
}

void World_Pelloc::GameOver_Act(const GameCommand& /*cmd*/) {
  if (Wold_State() == EWold_State::E_GameOver) return;
  SetWold_State(EWold_State::E_GameOver);
  if (m_Wold_PellocView != nullptr) m_Wold_PellocView->ReadyFinish();
}

IPellocUI_Window* World_Pelloc::PellocUI() {
  if (m_pellocui == nullptr) m_pellocui = Windows().GetUI<IPellocUI_Window>();
  return m_pellocui;
}

bool World_Pelloc::Shut() {
  Windows().DestroyUI<IPellocUI_Window>();
  Windows().CloseUIWindow<IInGamePing_Window>();
  m_pellocui = nullptr;
  const bool done = WorldInstance::Shut();
  m_Ls_CatPlayer.clear();
  return done;
}

uint64_t World_Pelloc::StateHash() {
  StateDigest d;
  d.Add(static_cast<int32_t>(Wold_State()));
  if (WoldTime() != nullptr) d.Add(static_cast<uint64_t>(WoldTime()->TotalFrameCount()));
  d.Add(static_cast<uint32_t>(m_Ls_CatPlayer.size()));
  for (const CatPlayer* cat : m_Ls_CatPlayer) {
    const CatActor& a = cat->CatActor();
    d.Add(cat->Id());
    d.Add(static_cast<int32_t>(cat->CatState()));
    d.Add(static_cast<int32_t>(const_cast<CatPlayer*>(cat)->Life()));
    d.Add(static_cast<uint8_t>(cat->Phase()));
    d.Add(static_cast<int32_t>(cat->CatAttack().Ack_Energy()));
    d.Add(static_cast<int32_t>(cat->CatAttack().EAttack()));
    for (FixMath::Fix64 v : {a.V3_Position().x, a.V3_Position().y, a.V3_Position().z, a.V3_Speed().x,
                             a.V3_Speed().y, a.V3_Speed().z, a.Rotation().x, a.Rotation().y, a.Rotation().z,
                             a.Rotation().w})
      d.Add(v.Raw());
    d.Add(static_cast<uint8_t>(cat->WorldInput().Press_A()));
    d.Add(static_cast<uint8_t>(cat->WorldInput().Press_B()));
    if (const auto* ai = dynamic_cast<const CatAICat*>(cat->CatAI()))
      d.Add(ai->Target() != nullptr ? ai->Target()->Id() : 0u);
    if (const auto* mouse = dynamic_cast<const CatAIMouse*>(cat->CatAI())) {
      d.Add(static_cast<int32_t>(mouse->MouseBrain()));
      d.Add(static_cast<uint8_t>(mouse->HasTarget()));
      d.Add(mouse->V3Target().x.Raw());
      d.Add(mouse->V3Target().y.Raw());
    }
  }
  if (m_KillObs != nullptr) d.Add(static_cast<uint64_t>(m_KillObs->Count()));
  if (World_TimeTrigger() != nullptr) {
    d.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().ActiveCount()));
    d.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().PendingCount()));
  }
  SubtractiveRandom copy = WorldRandom().Random();
  d.Add(copy.InternalSample());
  return d.Value();
}

}  // namespace Corvane::Pelloc
