/*
 * Runs a two-player paddle-ball match as a lockstep world, from checking the start data to
 * digesting the state. Load validates, AfterLoad builds the node tree and starts the opening,
 * GameStart_Finish_Act begins play and GameOver_Act ends it, the last two through ChangePhase.
 * m_Phase selects what Update runs, while the base's world state gates touch input, so the two are
 * set side by side. Nodes and the window are held as plain pointers that this class does not own.
 */
#include "games/pingpong/World_PingPong.h"

#include <algorithm>
#include <cstring>

#include "framework/DebugHandler.h"
#include "games/pingpong/PingPong_Ball.h"
#include "games/pingpong/PingPong_Map.h"
#include "games/pingpong/PingPong_Player.h"
#include "games/pingpong/PingPong_Rules.h"
#include "lockstep/ECommand.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/StateDigest.h"
#include "lockstep/windows/IInGamePing_Window.h"
#include "services/effects/EftCache.h"

namespace Corvane::PingPong {
namespace {
constexpr int kLayerNormal = 200;
constexpr int kLayerTopBar = 300;
constexpr int kGameOverSound = 6403;
constexpr int kFirstEffect = 12003;
constexpr int kLastEffect = 12005;
constexpr int kFirstSound = 6400;
constexpr int kLastSound = 6403;
constexpr int kReadyGoEffect = 4102;
}  // namespace

World_PingPong::World_PingPong() = default;
World_PingPong::~World_PingPong() {
  // The tree points into the nodes the base owns; unlink it before they go.
  Root_Bv().Clear();
}

std::unique_ptr<World_PingPong> World_PingPong::Create() { return std::make_unique<World_PingPong>(); }

void World_PingPong::Register() {
  GamePlayer::RegisterWorld(GameType, [] { return std::unique_ptr<WorldBase>(Create()); });
}

// The base result is only passed on: the phase reset and the touch handlers are set up even when
// it is false.
bool World_PingPong::Init() {
  const bool done = WorldInstance::Init();
  m_Phase = EPhase::Prepare;
  SetWold_State(EWold_State::E_Prepare);
  for (uint32_t type : {EC_TouchDown, EC_TouchMove, EC_TouchUp})
    AddEvent_Input(type, [this](const Command* cmd, const Frame*) { Player_Act(*cmd); });
  return done;
}

// Returns the reason for a refusal, or an empty string. Either order of camps passes, so 1 then 0
// is fine, while 0 and 0 or 1 and 2 are refused. The size test comes first because the camp test
// reads entries 0 and 1.
std::string World_PingPong::CheckStartData(const Corvane::StartGame_Data& data) {
  const auto& players = data.m_ls_gameplayerdata();
  if (players.size() != 2)
    return "a paddle-ball match needs two players, the start data has " + std::to_string(players.size());
  const int a = players[0].m_camp(), b = players[1].m_camp();
  if (!((a == 0 && b == 1) || (a == 1 && b == 0)))
    return "a paddle-ball match needs one player of camp 0 and one of camp 1, the start data has camps " +
           std::to_string(a) + " and " + std::to_string(b);
  return {};
}

// m_LoadError is overwritten on each call, which clears an earlier refusal. When the base Load
// fails the text stays empty, so false with an empty LoadError points at the base and not at the
// start data.
bool World_PingPong::Load(const Corvane::StartGame_Data& data) {
  m_LoadError = CheckStartData(data);
  if (!m_LoadError.empty()) {
    DebugHandler::LogError("World_PingPong refuses the start data: " + m_LoadError);
    return false;
  }
  if (!WorldInstance::Load(data)) return false;
  return AfterLoad(data);
}

bool World_PingPong::AfterLoad(const Corvane::StartGame_Data& data) {
  // Seeded from the start data before the nodes are made, so a random draw made while building
  // already belongs to the match's sequence.
  WorldRandom().SetSeed(data.m_seed());
  m_AI_UId = 100;

  // The order in which the nodes are made below is the tree's update order; moving a MakeNode line
  // changes which node acts on whose results within a turn.
  Root_Bv().Clear();
  auto* time = MakeNode<Corvane::WoldTime>(nullptr);
  SetWoldTime(time);
  auto* trigger = MakeNode<Corvane::World_TimeTrigger>(nullptr);
  SetWorld_TimeTrigger(trigger);
  m_PingPong_Map = MakeNode<Corvane::PingPong::PingPong_Map>(nullptr, *this);
  m_PingPong_Cache = MakeNode<Corvane::PingPong::PingPong_Cache>(nullptr, *this);
  auto* effects = MakeNode<Corvane::EftCache>(nullptr, 40u, 4u);
  SetEftCache(effects);
  m_Wold_PingPongView = MakeNode<Corvane::PingPong::Wold_PingPongView>(nullptr, *this);
  m_PingPong_BallMg = MakeNode<PingPong_BallMg>(nullptr, *this);
  m_RTime = MakeNode<Corvane::PingPong::RTime>(nullptr, *this);
  MakeNode<RGoal>(nullptr, *this);
  m_WorldGameOverNode = MakeNode<Corvane::WorldGameOverNode>(nullptr);

  // Opened before the players are made, because the loop below hands each player's data to it.
  m_PingPongUI = Windows().OpenInstanceUIWindow<IPingPongUI_Window>(kLayerNormal);
  Windows().OpenInstanceUIWindow(IInGamePing_Window::ClassName, kLayerTopBar);

  m_Ls_PingPongPlayer.clear();
  for (const auto& pd : data.m_ls_gameplayerdata()) {
    m_Ls_PingPongPlayer.push_back(MakeNode<PingPong_Player>(nullptr, *this, pd));
    if (m_PingPongUI != nullptr) m_PingPongUI->SetGpd(pd);
  }

  // Runs once the whole tree and the player list exist, so a node may look up its siblings through
  // the world during its own Init.
  Root_Bv().Init();
  LoadEftPool();
  Prepare();
  // The load's own triggers took from the pool's stock; refill it so play allocates nothing.
  World_TimeTrigger()->Init();
  return true;
}

void World_PingPong::LoadEftPool() {
  for (int id = kFirstEffect; id <= kLastEffect; ++id)
    if (EftCache() != nullptr) PresentSafely("LoadEftPool", [&] { EftCache()->GetPtcEftCache(id); });
  // The host warms clips together with a skeletal effect: the opening's ready-go
  // effect, which the opening shows anyway.
  WorldBase::LoadEftPool();
  // Both ends are included, so this makes four calls, 6400 to 6403. The last is kGameOverSound; a
  // closing sound outside the range would not be warmed here.
  for (int id = kFirstSound; id <= kLastSound; ++id) Host().LoadEftPool(kReadyGoEffect, id);
}

// Differs from ChangePhase(EPhase::Prepare), which sets the same phase and state but does not
// start the view's opening.
void World_PingPong::Prepare() {
  m_Wold_PingPongView->ReadyStart();
  m_Phase = EPhase::Prepare;
  SetWold_State(EWold_State::E_Prepare);
}

// Phase and world state are set before the entry work, so players and balls that query the world
// while being prepared see the new phase. It does not check which phase it comes from; the callers
// do that.
void World_PingPong::ChangePhase(EPhase phase) {
  m_Phase = phase;
  switch (phase) {
    case EPhase::Prepare:
      SetWold_State(EWold_State::E_Prepare);
      break;
    case EPhase::InGaming:
      SetWold_State(EWold_State::E_InGaming);
      for (PingPong_Player* p : m_Ls_PingPongPlayer) p->Prepare();
      m_PingPong_BallMg->Spawn();
      break;
    case EPhase::GameOver:
      SetWold_State(EWold_State::E_GameOver);
      PlayOneShotSafely(kGameOverSound);
      break;
  }
}

void World_PingPong::Update(float scaled, float /*unscaled*/) {
  // The 2D physics is stepped by the match player right after this, once per turn.
  switch (m_Phase) {
    case EPhase::Prepare:
    case EPhase::GameOver:
      if (World_TimeTrigger() != nullptr) World_TimeTrigger()->Update(scaled);
      break;
    // The trigger scheduler is itself a node of this tree, so it is not called separately here;
    // doing so would advance it twice per turn.
    case EPhase::InGaming:
      Root_Bv().Update(scaled);
      break;
  }
}

// Touches outside play are dropped, not queued. A sender id that matches no player is ignored.
void World_PingPong::Player_Act(const Command& cmd) {
  if (Wold_State() != EWold_State::E_InGaming) return;
  if (PingPong_Player* p = GetPy(static_cast<uint32_t>(cmd.command_sender()))) p->HandleCommand(cmd);
}

void World_PingPong::GameStart_Finish_Act(const GameCommand& /*cmd*/) {
  // Only the opening can lead into play. Without the test, a repeated command would prepare the
  // players and spawn a ball again in mid-match.
  if (m_Phase == EPhase::Prepare) ChangePhase(EPhase::InGaming);
}

void World_PingPong::GameOver_Act(const GameCommand& /*cmd*/) {
  // A repeated command is ignored, so the closing sound and the calls below run once. The match
  // may also end straight from the opening, since only GameOver is excluded.
  if (m_Phase == EPhase::GameOver) return;
  ChangePhase(EPhase::GameOver);
  m_PingPong_BallMg->GameOverAct();
  m_Wold_PingPongView->ReadyFinish();
}

bool World_PingPong::Shut() {
  Windows().DestroyUI<IPingPongUI_Window>();
  Windows().CloseUIWindow(IInGamePing_Window::ClassName);
  // The window has just been destroyed, so the kept pointer must not outlive it.
  m_PingPongUI = nullptr;
  return WorldInstance::Shut();
}

IPingPongUI_Window* World_PingPong::PingPongUI() {
  // A failed lookup is not remembered, so the next call asks the window manager again.
  if (m_PingPongUI == nullptr) m_PingPongUI = Windows().GetUI<IPingPongUI_Window>();
  return m_PingPongUI;
}

PingPong_Player* World_PingPong::GetPy(uint32_t id) const {
  for (PingPong_Player* p : m_Ls_PingPongPlayer)
    if (p->Id() == id) return p;
  return nullptr;
}

PingPong_Player* World_PingPong::GetPyByCamp(int camp) const {
  for (PingPong_Player* p : m_Ls_PingPongPlayer)
    if (p->UIId() == camp) return p;
  return nullptr;
}

bool World_PingPong::IsPingPong_Player(const Host::GameObject* go) const { return GetPlayer_ByGo(go) != nullptr; }

PingPong_Player* World_PingPong::GetPlayer_ByGo(const Host::GameObject* go) const {
  // Without this test, null would match a player whose actor has no scene object.
  if (go == nullptr) return nullptr;
  for (PingPong_Player* p : m_Ls_PingPongPlayer)
    if (p->Actor().Go_Actor() == go) return p;
  return nullptr;
}

// The index counts start-data entries. The player is then found by the entry's id, so the result
// does not depend on the order of the player list.
PingPong_Player* World_PingPong::GetSGPlayer(int index) const {
  const auto& players = StartGame_Data().m_ls_gameplayerdata();
  if (index < 0 || index >= players.size()) return nullptr;
  return GetPy(players[index].id());
}

// Strips every occurrence of the prefix and reads the rest as an id: "PingPong_Player7" leaves "7"
// and finds player 7, while the bare prefix leaves nothing and finds none. The digit test matters
// because std::stoul would also accept a sign or leading spaces.
PingPong_Player* World_PingPong::GetPlayer_ByName(const std::string& name) const {
  std::string rest = name;
  const std::string prefix(World_PingPongConstant::Str_Player);
  for (std::size_t at; (at = rest.find(prefix)) != std::string::npos;) rest.erase(at, prefix.size());
  if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return nullptr;
  try {
    const unsigned long id = std::stoul(rest);
    // Where unsigned long has 64 bits, 4294967303 would otherwise be cut down to 7 and find the
    // wrong player. Where it has 32 bits, std::stoul throws instead and the catch returns none.
    if (id > 0xffffffffUL) return nullptr;
    return GetPy(static_cast<uint32_t>(id));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Digests agree only when the same values are added in the same order and width, so a change to
// any Add call must reach all clients that compare hashes.
uint64_t World_PingPong::StateHash() {
  StateDigest d;
  d.Add(static_cast<int32_t>(Wold_State()));
  d.Add(static_cast<int32_t>(m_Phase));
  if (WoldTime() != nullptr) {
    d.Add(WoldTime()->TotalFrameCount());
    const float total = WoldTime()->TotalTime();
    uint32_t bits = 0;
    // Takes the float's exact bits; converting it to an integer would hide a drift smaller than
    // one second.
    std::memcpy(&bits, &total, sizeof bits);
    d.Add(bits);
  }
  if (m_RTime != nullptr) {
    const float cur = m_RTime->CurTime();
    uint32_t bits = 0;
    std::memcpy(&bits, &cur, sizeof bits);
    d.Add(bits);
    d.Add(static_cast<uint8_t>(m_RTime->IsTrigger()));
    d.Add(static_cast<uint8_t>(m_RTime->Phase1Pending()));
    d.Add(static_cast<uint8_t>(m_RTime->Phase2Pending()));
    d.Add(static_cast<int32_t>(m_RTime->CountDown().TrgCount()));
  }
  // Balls are digested by their place in Balls(), because addresses differ from one process to
  // another. A null or unlisted ball gives -1.
  auto ballIndex = [this](const PingPong_Ball* ball) -> int32_t {
    const auto& balls = m_PingPong_BallMg->Balls();
    for (std::size_t i = 0; i < balls.size(); ++i)
      if (balls[i].get() == ball) return static_cast<int32_t>(i);
    return -1;
  };
  if (m_PingPong_BallMg != nullptr) {
    d.Add(static_cast<uint32_t>(m_PingPong_BallMg->Balls().size()));
    for (const auto& b : m_PingPong_BallMg->Balls()) {
      d.Add(static_cast<uint8_t>(b->Active()));
      d.Add(b->V3_Position().x.Raw());
      d.Add(b->V3_Position().y.Raw());
      d.Add(b->Speed().x.Raw());
      d.Add(b->Speed().y.Raw());
      d.Add(static_cast<int32_t>(b->IColNub()));
    }
    for (const PingPong_Ball* b : m_PingPong_BallMg->Ls_ActivePingPongBall()) d.Add(ballIndex(b));
    // Separates the two lists. Without it, active 0, 1 with free 2 would add the same numbers as
    // active 0 with free 1, 2. ballIndex never returns -2, so the mark cannot be taken for a ball.
    d.Add(int32_t{-2});
    for (const PingPong_Ball* b : m_PingPong_BallMg->FreeBalls()) d.Add(ballIndex(b));
  }
  for (const PingPong_Player* p : m_Ls_PingPongPlayer) {
    d.Add(p->Id());
    d.Add(static_cast<int32_t>(p->GoalNub()));
    d.Add(static_cast<int32_t>(p->PlayerState()));
    d.Add(p->Actor().V3_Position().x.Raw());
    d.Add(p->Actor().V3_Position().y.Raw());
    d.Add(p->Input().Touch_CurPt().y.Raw());
    d.Add(p->Input().Touch_DtPt().y.Raw());
    d.Add(static_cast<uint8_t>(p->Input().BTouch()));
    d.Add(static_cast<int32_t>(p->Anim().PingPong_St()));
    if (p->AICat() != nullptr) d.Add(ballIndex(p->AICat()->BallTarget()));
  }
  for (const auto& e : WorldGameOverNode().GameOver_Data().m_ls_gameoverplayerdata()) {
    d.Add(e.id());
    d.Add(static_cast<int32_t>(e.m_game_result()));
  }
  if (World_TimeTrigger() != nullptr) {
    // Fixed-width counts: std::size_t is 4 bytes on 32-bit ARM.
    d.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().ActiveCount()));
    d.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().PendingCount()));
  }
  // The random source's state, through a copy so the world's sequence is untouched.
  SubtractiveRandom copy = WorldRandom().Random();
  d.Add(copy.InternalSample());
  return d.Value();
}

}  // namespace Corvane::PingPong
