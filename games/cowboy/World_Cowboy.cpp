/*
 * Runs the gun duel from loading to result, with a tutorial variant that sets up its players
 * differently. Loading checks the start and map data, seeds the random source, builds the nodes
 * and players, then spawns them and waits in the Prepare state. A start command opens play, key
 * commands go to the player who sent them, and two rules watch lives and the clock. Either rule
 * writes both results first and then sends a game over command, which stops play. Sound and
 * effects go through PresentSafely, apart from the game state that StateHash digests.
 */
#include "games/cowboy/World_Cowboy.h"

#include <cmath>
#include <cstring>

#include "framework/DebugHandler.h"
#include "games/cowboy/Cowboy_AnimView.h"
#include "games/cowboy/CowboyGun.h"
#include "games/cowboy/World_CowboyConstant.h"
#include "lockstep/ECommand.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/StateDigest.h"
#include "lockstep/WorldOf.h"
#include "lockstep/windows/ICowboyUI_Guild_Window.h"
#include "lockstep/windows/ICowboyUI_Window.h"
#include "lockstep/windows/IInGamePing_Window.h"
#include "platform/host/assets/AudioClip.h"
#include "platform/host/assets/DataAsset.h"
#include "services/GameConstant.h"
#include "services/effects/EftCache.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::Cowboy {
namespace {
using FixMath::Fix64;
using FixMath::FixVector3;

// The map stores its spawn points as floats while players take fixed-point positions, so the
// conversion happens once here, at spawn.
FixVector3 ToFix(const Host::Vector3& v) { return FixVector3::FromFloat(v.x, v.y, v.z); }

// Hashes need the exact bit pattern, not a rounded number: 1.0f becomes 0x3F800000. Copying the
// bytes avoids reading a float through an integer pointer, which the language does not allow.
uint32_t Bits(float f) {
  uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// A game command of the rules, back to the pool once the world has handled it.
void SendGameOver(World_Cowboy& world) {
  GameCommand* cmd = GameCommand::Create();
  cmd->Command_Type = EGameCommand_Type::EC_GameOver;
  try {
    world.HandleGameCommand(*cmd);
  } catch (...) {
    // The command came from the pool, so it goes back on the throwing path too before the
    // exception travels on.
    cmd->Recycle();
    throw;
  }
  cmd->Recycle();
}

// The entry number is a position in the start data. The result is written even when no player
// matches that entry; just the id is left unset.
void WriteResult(World_Cowboy& world, int entry, GameMain::Msg::EGame_Result result) {
  GameOverPlayerData& e = world.WorldGameOverNode().GetGameOverPlayerData(entry);
  if (Cowboy_Player* c = world.GetSGPlayer(entry)) e.set_id(c->Id());
  e.set_m_game_result(result);
}
}  // namespace

// --- rules ----------------------------------------------------------------------

void RLife::Update(float /*seconds*/) {
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  // The trigger flag makes the rule fire once, and the state test keeps it quiet before and after
  // play.
  if (m_IsTrigger || world == nullptr || world->Wold_State() != EWold_State::E_InGaming) return;
  for (Cowboy_Player* c : world->Ls_CowboyPlayer()) {
    // One fallen player is enough to end the duel. Who won is worked out in GameOver from both
    // lives, so the order of this loop does not favour anyone.
    if (c->Life().Value() <= 0) {
      GameOver();
      return;
    }
  }
}

// Compares the lives of start entries 0 and 1, counting a missing player as 0. With 3 against 0,
// entry 0 gets the victory and entry 1 the failure; if both reach 0 in the same update, the lives
// are equal and both get a tie.
void RLife::GameOver() {
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  if (world == nullptr) return;
  m_IsTrigger = true;
  Cowboy_Player* c0 = world->GetSGPlayer(0);
  Cowboy_Player* c1 = world->GetSGPlayer(1);
  const int l0 = c0 != nullptr ? c0->Life().Value() : 0;
  const int l1 = c1 != nullptr ? c1->Life().Value() : 0;
  if (l0 == l1) {
    WriteResult(*world, 0, GameMain::Msg::ETie);
    WriteResult(*world, 1, GameMain::Msg::ETie);
  } else {
    WriteResult(*world, 0, l0 > l1 ? GameMain::Msg::EVictory : GameMain::Msg::EFailure);
    WriteResult(*world, 1, l0 > l1 ? GameMain::Msg::EFailure : GameMain::Msg::EVictory);
  }
  // Sent last, so both results are in place before anything reacts to the end of the game.
  SendGameOver(*world);
}

// Loads the full game time, shows it at once if the window is there, and arms the one-time phase
// change.
bool RTime::Init() {
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  m_CurTime = static_cast<float>(World_CowboyConstant::Instance().GameTotalTime);
  if (world != nullptr)
    if (ICowboyUI_Window* ui = world->CowboyUI()) ui->SetTime(m_CurTime);
  m_CountDown_WR = std::make_unique<CountDown_WR>(world);
  m_CountDown_WR->SetTrgCount(GameConstant::Instance().ICountDown);
  m_PhaseListener = true;
  return WoldRule::Init();
}

// Moves the world to phase 2 the first time the remaining time is at or below TGamePhase1. The
// flag is cleared before SetPhase runs, so later updates do not repeat the sound, shake and map
// change.
void RTime::Check_IPhase(float secondsLeft) {
  if (!m_PhaseListener || secondsLeft > static_cast<float>(World_CowboyConstant::Instance().TGamePhase1)) return;
  m_PhaseListener = false;
  if (World_Cowboy* world = WorldOf<World_Cowboy>(*this)) world->SetPhase(EPhase::EPhase_2);
}

void RTime::Update(float seconds) {
  if (m_IsTrigger) return;
  World_Cowboy* world = WorldOf<World_Cowboy>(*this);
  if (world == nullptr) return;
  m_CurTime = m_CurTime - seconds;
  // Checked before the end of time, so a step long enough to cross both limits still enters phase
  // 2 before the game ends.
  Check_IPhase(m_CurTime);
  // Running out of time is a tie for both entries whatever their lives are.
  if (m_CurTime <= 0) {
    m_IsTrigger = true;
    WriteResult(*world, 1, GameMain::Msg::ETie);
    WriteResult(*world, 0, GameMain::Msg::ETie);
    SendGameOver(*world);
  }
  // Also runs in the update that ends the game, so the display gets the last value. That can be
  // below zero: 0.02 left minus a step of 0.05 gives -0.03.
  m_CountDown_WR->UpdateCurTime(m_CurTime);
  if (ICowboyUI_Window* ui = world->CowboyUI()) ui->SetTime(m_CurTime);
}

// --- view -----------------------------------------------------------------------

void Wold_CowboyView::GenTiao(Host::Vector3 position, const Host::Vector3* direction) {
  WorldBase* world = World();
  if (world == nullptr) return;
  // Stays empty without a direction, and the effect then plays with no rotation given. Otherwise
  // the angle is turned from radians to degrees about the z axis: direction (0, 1) gives 90, (-1,
  // 0) gives 180.
  std::optional<Host::Quaternion> turn;
  if (direction != nullptr)
    turn = Host::Quaternion::AngleAxis(std::atan2(direction->y, direction->x) * 57.29578f, Host::Vector3(0, 0, 1));
  PresentSafely("GenTiao", [&] { world->Host().PlayAnimEft(11021, position, "0", turn); });
}

// --- world ----------------------------------------------------------------------

World_Cowboy::World_Cowboy() = default;
World_Cowboy::~World_Cowboy() = default;

bool World_Cowboy::Init() {
  const bool done = WorldInstance::Init();
  SetWold_State(EWold_State::E_Prepare);
  m_Fsm = ECowboyWorldState::Prepare;
  // These pointers are shortcuts to nodes made later in BuildNodes, so they stay null until a load
  // succeeds.
  m_Cowboy_Map = nullptr;
  m_Cowboy_Cache = nullptr;
  m_Obstacles_Mg = nullptr;
  m_Wold_CowboyView = nullptr;
  m_RLife = nullptr;
  m_RTime = nullptr;
  m_CowboyUI = nullptr;
  m_Ls_CowboyPlayer.clear();
  ChangeFsm(ECowboyWorldState::Prepare);
  // Key down and key up share one handler, which passes the whole command on, so the player's own
  // code has to tell them apart.
  for (uint32_t type : {EC_KeyBoard_Down, EC_KeyBoard_Up})
    AddEvent_Input(type, [this](const Command* cmd, const Frame*) { Cowboy_Act(*cmd); });
  return done;
}

bool World_Cowboy::Load(const Corvane::StartGame_Data& data) {
  WorldInstance::Load(data);
  // Cleared before AfterLoad, which may set it again through Refuse, so a good load does not keep
  // the reason of an earlier failure.
  m_LoadError.clear();
  return AfterLoad(data);
}

// Returns false so that a check can store the reason, log it and leave in one statement.
bool World_Cowboy::Refuse(const std::string& why) {
  m_LoadError = why;
  DebugHandler::LogError("Gun duel: " + why);
  return false;
}

void World_Cowboy::BuildNodes(const Corvane::StartGame_Data& data) {
  // Seeded before any node exists, so whatever the nodes draw while being built or initialized
  // already comes from the shared seed.
  WorldRandom().SetSeed(data.m_seed());
  m_AI_UId = 100;
  const auto& c = World_CowboyConstant::Instance();
  // Drops the previous tree first; the member pointers are then replaced by the new nodes below.
  Root_Bv().RemoveAll();
  SetWoldTime(MakeNode<Corvane::WoldTime>(nullptr));
  SetWorld_TimeTrigger(MakeNode<Corvane::World_TimeTrigger>(nullptr));
  m_Cowboy_Map = MakeNode<Cowboy_Map>(nullptr);
  m_Cowboy_Cache = MakeNode<Cowboy_Cache>(nullptr);
  m_Obstacles_Mg = MakeNode<Obstacles_Mg>(nullptr);
  SetEftCache(MakeNode<Corvane::EftCache>(nullptr, c.DefaultPoolSize, c.DefaultPoolIncrease));
  m_RLife = MakeNode<RLife>(nullptr);
  m_RTime = MakeNode<RTime>(nullptr);
  m_Wold_CowboyView = MakeNode<Wold_CowboyView>(nullptr);
  m_WorldGameOverNode = nullptr;
  Root_Bv().Add(&WorldGameOverNode());
}

namespace {
// The start data and map data a duel can be played with; empty when sound.
std::string CheckStart(const Corvane::StartGame_Data& data, Game2MapData& map) {
  if (data.m_ls_gameplayerdata_size() < 2)
    return "the start data has " + std::to_string(data.m_ls_gameplayerdata_size()) +
           " players; a duel needs two";
  auto asset = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::DataAsset>(
      World_CowboyConstant::Asset_MapData);
  if (!asset) return "asset 11001 is not the map data";
  // FromJson reports through its return text, where empty means success, and fills the caller's
  // map as it goes.
  const std::string bad = Game2MapData::FromJson(asset->Data(), map);
  return bad.empty() ? bad : "map data 11001: " + bad;
}
}  // namespace

// Both checks come before BuildNodes, so a refused start leaves the existing nodes alone. After
// that the order matters: Prepare needs the map data, the players and initialized nodes, so it
// comes last.
bool World_Cowboy::AfterLoad(const Corvane::StartGame_Data& data) {
  Game2MapData map;
  if (const std::string bad = CheckStart(data, map); !bad.empty()) return Refuse(bad);
  BuildNodes(data);
  m_Cowboy_Map->SetGameMapData(map);
  m_Ls_CowboyPlayer.clear();
  for (const auto& p : data.m_ls_gameplayerdata()) CreateCowboy_Player(p);
  // Opened before the nodes are initialized because RTime::Init writes the starting time to this
  // window.
  m_CowboyUI = Windows().OpenInstanceUIWindow<ICowboyUI_Window>(WorldWindowLayer::Normal);
  Windows().OpenInstanceUIWindow<IInGamePing_Window>(WorldWindowLayer::TopBar);
  Root_Bv().Init();
  LoadEftPool();
  Prepare();
  return true;
}

// The list follows the order of the start data and holds plain pointers to nodes, so it must be
// cleared when the nodes go, as Shut and both AfterLoad versions do.
Cowboy_Player* World_Cowboy::CreateCowboy_Player(const GamePlayerData& data) {
  Cowboy_Player* c = MakeNode<Cowboy_Player>(nullptr, *this, data);
  m_Ls_CowboyPlayer.push_back(c);
  return c;
}

// Touches the effect pools and sound clips up front so that their first use in play does not have
// to load them. Without an effect cache it skips the sounds as well.
void World_Cowboy::LoadEftPool() {
  Corvane::EftCache* cache = EftCache();
  if (cache == nullptr) return;
  ResourcesManagerMoudle* resources = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  const GameConstant& gc = GameConstant::Instance();
  PresentSafely("LoadEftPool", [&] {
    for (const AssetItem* row : resources->GetAssetPackage().GetTagByRange(11000, 11030, gc.Tag_Part))
      cache->GetPtcEftCache(row->id);
    for (const AssetItem* row : resources->GetAssetPackage().GetTagByRange(11000, 11030, gc.Tag_Anim))
      cache->GetAnimEftCache(row->id);
    for (const AssetItem* row : resources->GetAssetPackage().GetTagByRange(6200, 6210, gc.Tag_Audio))
      resources->LoadAssetById<Host::AudioClip>(row->id);
  });
}

// Places each player between the upper and lower points of its side. The world remains in the
// Prepare state afterwards; play opens when GameStart_Finish_Act runs.
void World_Cowboy::Prepare() {
  const Game2MapData& map = m_Cowboy_Map->GameMapData();
  for (Cowboy_Player* c : m_Ls_CowboyPlayer) {
    if (c->StandDir() == EStand_Dir::EStand_Right)
      c->Spawn(ToFix(map.V3_Right_Up), ToFix(map.V3_Right_Down));
    else
      c->Spawn(ToFix(map.V3_Left_Up), ToFix(map.V3_Left_Down));
  }
  SetPhase(EPhase::EPhase_1);
  m_Wold_CowboyView->ReadyStart();
}

// Stores the phase, then hands it as an int to the obstacles and finally to the map. Phase 2 adds
// a sound, a faster backing track and a shake between those steps. It uses the obstacle, map and
// view nodes without null tests, so call it after BuildNodes.
void World_Cowboy::SetPhase(EPhase phase) {
  m_EPhase = phase;
  m_Obstacles_Mg->SetPhase_IP(static_cast<int>(phase));
  if (phase == EPhase::EPhase_2) {
    PlaySound(6207);
    PresentSafely("BkPitch", [&] { Host().SetBkPitch(1.3f); });
    PresentSafely("Shake", [&] { m_Wold_CowboyView->ShakePosition(0.5f, 0.3f, 50, 90.0f, true); });
  }
  m_Cowboy_Map->PhaseAction(static_cast<int>(phase));
}

// Keeps the two state values in step: Update reads m_Fsm, while the life rule and the input
// handler read Wold_State. It does not check where it comes from, so callers guard their own
// transitions.
void World_Cowboy::ChangeFsm(ECowboyWorldState state) {
  m_Fsm = state;
  switch (state) {
    case ECowboyWorldState::Prepare: SetWold_State(EWold_State::E_Prepare); break;
    case ECowboyWorldState::InGaming:
      SetWold_State(EWold_State::E_InGaming);
      for (Cowboy_Player* c : m_Ls_CowboyPlayer) c->ChangeState(ECowboyState::Move);
      break;
    case ECowboyWorldState::GameOver: SetWold_State(EWold_State::E_GameOver); break;
  }
}

void World_Cowboy::Update(float scaled, float unscaled) {
  if (m_Fsm == ECowboyWorldState::InGaming) {
    WorldInstance::Update(scaled, unscaled);
  } else if (World_TimeTrigger() != nullptr) {
    World_TimeTrigger()->Update(scaled);
  }
}

void World_Cowboy::Cowboy_Act(const Command& cmd) {
  // Input that arrives before the start or after the end is dropped, not queued. A sender id that
  // matches no player is ignored too.
  if (Wold_State() != EWold_State::E_InGaming) return;
  if (Cowboy_Player* c = GetPyById(static_cast<uint32_t>(cmd.command_sender()))) c->HandleCommand(cmd);
}

void World_Cowboy::GameStart_Finish_Act(const GameCommand& /*cmd*/) {
  // Accepted from Prepare alone, so a repeated or late start command cannot reopen a finished
  // game.
  if (m_Fsm == ECowboyWorldState::Prepare) ChangeFsm(ECowboyWorldState::InGaming);
}

void World_Cowboy::GameOver_Act(const GameCommand& /*cmd*/) {
  // A second game over command changes nothing, so players and view are told once.
  if (m_Fsm == ECowboyWorldState::GameOver) return;
  ChangeFsm(ECowboyWorldState::GameOver);
  for (Cowboy_Player* c : m_Ls_CowboyPlayer) c->GameOverAct();
  m_Wold_CowboyView->ReadyFinish();
}

Cowboy_Player* World_Cowboy::GetPyById(uint32_t id) const {
  for (Cowboy_Player* c : m_Ls_CowboyPlayer)
    if (c->Id() == id) return c;
  return nullptr;
}

Cowboy_Player* World_Cowboy::GetPyByCamp(int camp) const {
  for (Cowboy_Player* c : m_Ls_CowboyPlayer)
    if (c->UIId() == camp) return c;
  return nullptr;
}

Cowboy_Player* World_Cowboy::GetPyBySceneObject(const Host::GameObject* go) const {
  // Needed because an actor without a scene object would otherwise match a null argument and be
  // returned as the hit player.
  if (go == nullptr) return nullptr;
  for (Cowboy_Player* c : m_Ls_CowboyPlayer)
    if (c->Actor() != nullptr && c->Actor()->Go_Actor() == go) return c;
  return nullptr;
}

// Maps a start data position to its id and then to the player. Out-of-range positions, such as 2
// in a two-player duel, give null, as does an id with no player.
Cowboy_Player* World_Cowboy::GetSGPlayer(int index) const {
  const auto& players = StartGame_Data().m_ls_gameplayerdata();
  if (index < 0 || index >= players.size()) return nullptr;
  return GetPyById(players[index].id());
}

ICowboyUI_Window* World_Cowboy::CowboyUI() {
  // Looks the window up again while the pointer is null. The result can still be null, so callers
  // test it.
  if (m_CowboyUI == nullptr) m_CowboyUI = Windows().GetUI<ICowboyUI_Window>();
  return m_CowboyUI;
}

bool World_Cowboy::Shut() {
  Windows().DestroyUI<ICowboyUI_Window>();
  // Cleared with the window, since a kept pointer would be returned by CowboyUI without a new
  // lookup.
  m_CowboyUI = nullptr;
  Windows().CloseUIWindow<IInGamePing_Window>();
  const bool done = WorldInstance::Shut();
  m_Ls_CowboyPlayer.clear();
  return done;
}

void World_Cowboy::PlaySound(int assetId, float pitch) {
  PresentSafely("Sound", [&] {
    ISoundChannel* channel = Host().PlayOneShot(assetId);
    // A pitch of 1 leaves the channel as it is, and a missing channel is skipped.
    if (channel != nullptr && pitch != 1.0f) channel->SetPitch(pitch);
  });
}

void World_Cowboy::PlayBkSound(int assetId) {
  PresentSafely("BkSound", [&] { Host().PlayBkOneShot(assetId); });
}

// The angle counts just when turned is true; otherwise the effect is placed without a rotation.
void World_Cowboy::PlayPtc(int assetId, Host::Vector3 at, float angleDegrees, bool turned) {
  PresentSafely("PtcEft", [&] {
    if (turned)
      Host().PlayPtcEft(assetId, at, Host::Quaternion::AngleAxis(angleDegrees, Host::Vector3(0, 0, 1)));
    else
      Host().PlayPtcEft(assetId, at);
  });
}

// Feeds the game state to a digest so that runs can be compared. Fixed-point values go in raw and
// floats as bits, so the smallest difference counts. Adding, removing or moving a field changes
// the sequence, so runs being compared must share the same one.
uint64_t World_Cowboy::StateHash() {
  StateDigest d;
  d.Add(static_cast<int>(Wold_State()));
  d.Add(static_cast<int>(m_Fsm));
  d.Add(static_cast<int>(m_EPhase));
  if (WoldTime() != nullptr) {
    d.Add(WoldTime()->TotalFrameCount());
    d.Add(Bits(WoldTime()->TotalTime()));
  }
  if (m_RTime != nullptr) d.Add(Bits(m_RTime->CurTime()));
  for (Cowboy_Player* c : m_Ls_CowboyPlayer) {
    d.Add(c->Id());
    d.Add(static_cast<int>(c->CowboyState()));
    d.Add(static_cast<int>(c->Cowboy_Energy()));
    d.Add(c->Life().Value());
    d.Add(c->FBeAck().Raw());
    if (CowboyActor* a = c->Actor()) {
      d.Add(a->V3_Position().x.Raw());
      d.Add(a->V3_Position().y.Raw());
    }
    if (CowboyMove* m = c->Move()) {
      d.Add(static_cast<int>(m->Move_Dir()));
      d.Add(m->TMoveCur().Raw());
    }
    if (CowboyAI* ai = c->AI()) d.Add(ai->Operate_Fm());
    CowboyGun* g = c->Gun();
    // A player without a gun has nothing further to add, since the rest of the loop body covers
    // the gun and its bullets.
    if (g == nullptr) continue;
    d.Add(static_cast<int>(g->Gun_State()));
    d.Add(static_cast<int>(g->Move_Dir()));
    d.Add(g->TRotCur().Raw());
    d.Add(g->Rot_Hand().Raw());
    d.Add(g->IBullet_Nub());
    d.Add(g->IBullet_Reply_Frame());
    if (Bullet_Cache* cache = g->BulletCache()) {
      d.Add(static_cast<uint64_t>(cache->All().size()));
      d.Add(static_cast<uint64_t>(cache->FreeCount()));
      for (const auto& b : cache->All()) {
        // Idle bullets are left out one by one, as their old positions no longer affect play; the
        // total and free counts above still cover the pool's size and use.
        if (!b->Active()) continue;
        d.Add(b->V3_Position().x.Raw());
        d.Add(b->V3_Position().y.Raw());
        d.Add(b->Speed().x.Raw());
        d.Add(b->Speed().y.Raw());
        d.Add(static_cast<int>(b->Power()));
        d.Add(b->IRebound());
      }
    }
  }
  if (m_Obstacles_Mg != nullptr) {
    d.Add(m_Obstacles_Mg->IP_Cactus());
    d.Add(m_Obstacles_Mg->IBullet_Rebound());
    // Taken in list order, so the order in which obstacles became active counts as well as where
    // they stand.
    for (const Obstacles_Item* o : m_Obstacles_Mg->Active_Obstcles()) {
      d.Add(static_cast<int>(o->EObstacles()));
      d.Add(o->GridIndex());
      d.Add(o->IRebound());
      d.Add(static_cast<int>(o->AnimState()));
    }
  }
  if (World_TimeTrigger() != nullptr) {
    d.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().ActiveCount()));
    d.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().PendingCount()));
  }
  for (const auto& e : WorldGameOverNode().GameOver_Data().m_ls_gameoverplayerdata()) {
    d.Add(e.id());
    d.Add(static_cast<int>(e.m_game_result()));
  }
  // Samples a copy because drawing from the world's own source would advance it, and taking a hash
  // would then change the game. The drawn number still shows whether two runs are at the same
  // point in the random sequence.
  SubtractiveRandom copy = WorldRandom().Random();
  d.Add(copy.InternalSample());
  return d.Value();
}

// --- tutorial -------------------------------------------------------------------

bool World_Cowboy_Guide::AfterLoad(const Corvane::StartGame_Data& data) {
  Game2MapData map;
  if (const std::string bad = CheckStart(data, map); !bad.empty()) return Refuse(bad);
  bool hasMain = false, hasOther = false;
  // The conditional picks which of the two flags to set, so one pass finds whether both roles are
  // present.
  for (const auto& p : data.m_ls_gameplayerdata()) (p.m_type() == GamePlayerData::Main_Player ? hasMain : hasOther) = true;
  if (!hasMain || !hasOther) return Refuse("the tutorial needs a main player and another player");
  BuildNodes(data);
  m_Cowboy_Map->SetGameMapData(map);
  m_Ls_CowboyPlayer.clear();
  // The check above guarantees that both end up set. With several players of one role, the last in
  // the start data is kept.
  m_Main_Py = m_Other_Py = nullptr;
  for (const auto& p : data.m_ls_gameplayerdata()) {
    Cowboy_Player* c = CreateCowboy_Player(p);
    (p.m_type() == GamePlayerData::Main_Player ? m_Main_Py : m_Other_Py) = c;
  }
  m_CowboyUI = Windows().OpenInstanceUIWindow<ICowboyUI_Window>(WorldWindowLayer::Normal);
  Root_Bv().Init();
  // Done after the nodes are initialized, so the other player enters the tutorial without an AI.
  m_Other_Py->RemoveAI();
  if (auto* guide = Windows().OpenInstanceUIWindow<ICowboyUI_Guild_Window>(WorldWindowLayer::PopUp)) {
    // The window gets its world before StartGuild, so the guide can reach it from its first step.
    guide->SetWorld_Cowboy_Guide(this);
    guide->StartGuild();
  }
  return true;
}

void World_Cowboy_Guide::Guide_Prepare() {
  const Game2MapData& map = m_Cowboy_Map->GameMapData();
  for (Cowboy_Player* c : m_Ls_CowboyPlayer) {
    if (c->StandDir() == EStand_Dir::EStand_Right) {
      c->Spawn(ToFix(map.V3_Right_Up), ToFix(map.V3_Right_Down));
      // Follows Spawn so that 20 is the life that stands, whatever Spawn does with it.
      c->Life().Set(20);
    } else {
      c->Spawn(ToFix(map.V3_Left_Up), ToFix(map.V3_Left_Down));
      // Set here along with the left player's spawn, since the tutorial does not go through
      // Prepare.
      SetPhase(EPhase::EPhase_1);
    }
  }
}

bool World_Cowboy_Guide::Shut() {
  // The guide window was handed a pointer to this world, so it is destroyed before the world shuts
  // down.
  Windows().DestroyUI<ICowboyUI_Guild_Window>();
  return World_Cowboy::Shut();
}

// Ties each world type to a factory that makes a fresh world per call, with the caller owning it.
// It has to run before a game of either type is requested.
void RegisterCowboyWorlds() {
  GamePlayer::RegisterWorld(EWold_Cowboy, [] { return std::make_unique<World_Cowboy>(); });
  GamePlayer::RegisterWorld(EWold_Cowboy_Guide, [] { return std::make_unique<World_Cowboy_Guide>(); });
}

}  // namespace Corvane::Cowboy
