/*
 * Builds the frog race and runs it through three phases: prepare, in game and game over. Load
 * checks the start data, then AfterLoad seeds the random source, makes the nodes and frogs,
 * initialises the tree and starts the first phase. Update drives the phase machine, and the node
 * tree with its rules, frogs and boxes advances in the in-game phase alone. Input commands reach a
 * frog by sender id through Frog_Act; a rule that ends the match calls RaiseGameOver, and
 * GameOver_Act makes the change of phase. StateHash condenses the simulation's state into one
 * number.
 */
#include "games/rivercrossing/World_RiverCrossing.h"

#include <cstring>

#include "games/rivercrossing/Box_Info.h"
#include "games/rivercrossing/FrogCam.h"
#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/Land_Map.h"
#include "games/rivercrossing/RLife.h"
#include "games/rivercrossing/RTime.h"
#include "games/rivercrossing/River_AIFrog.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "lockstep/ECommand.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/StateDigest.h"
#include "lockstep/WorldOf.h"
#include "lockstep/windows/IInGamePing_Window.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/JsonFields.h"
#include "services/effects/EftCache.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::RiverCrossing {

namespace {
constexpr int kNormalLayer = 200;
constexpr int kTopBarLayer = 300;
}  // namespace

// ---- map, cache, view ----

World_RiverCrossing* RiverCrossing_Map::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

bool RiverCrossing_Map::Init() {
  const bool done = World_Map::Init();
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
      RiverCrossingConstant::Asset_Map);
  if (!tmpl) throw CorvaneException("The frog race map (asset 13000) does not load");
  Host::GameObject& map = tmpl->Instantiate(&Go_MainScene()->GetTransform());
  m_Go_Map = Host::Handle<Host::GameObject>(&map);
  // AfterLoad makes all nodes before it initialises the tree, so the effect cache is already known
  // here although its node was made after the map's.
  if (World_RiverCrossing() != nullptr && World_RiverCrossing()->EftCache() != nullptr)
    World_RiverCrossing()->EftCache()->GoEftCache().GetTransform().SetParent(&Go_MainScene()->GetTransform());
  return done;
}

Host::GameObject& RiverCrossing_Cache::GoCache() {
  // Made on first use, and made anew if the handle no longer leads to a living object.
  if (m_GoCache.Get() == nullptr)
    m_GoCache = Host::Handle<Host::GameObject>(&Host::GameObject::Create(std::string(RiverCrossingConstant::Str_Cache)));
  return *m_GoCache.Get();
}

WorldBase* RiverCrossing_View::World() const { return WorldOf<World_RiverCrossing>(*this); }

void RiverCrossing_View::ReadyStart() {
  // Starts the opening's timed steps from entry 0. They advance through the time trigger that the
  // prepare phase updates.
  if (World() != nullptr && World()->World_TimeTrigger() != nullptr)
    World()->World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(OpeningArray, 0, m_Handle_Act_Cache);
}

// ---- phases ----

void RiverCrossing_Prepare::OnEnter(Fsm::IFsm<World_RiverCrossing>* fsm) {
  fsm->Owner()->SetWold_State(EWold_State::E_Prepare);
}
void RiverCrossing_Prepare::OnUpdate(Fsm::IFsm<World_RiverCrossing>* fsm, float t, float) {
  // Timed steps run before the start, but the tree does not: the match clock stays at its full
  // time and the computer frog does not act.
  if (auto* trigger = fsm->Owner()->World_TimeTrigger()) trigger->Update(t);
}

void RiverCrossing_InGame::OnEnter(Fsm::IFsm<World_RiverCrossing>* fsm) {
  World_RiverCrossing* w = fsm->Owner();
  // From here on input is accepted and the life rule is active; both test this state.
  w->SetWold_State(EWold_State::E_InGaming);
  for (Frog_Player* p : w->Ls_Player()) p->Prepare();
}
void RiverCrossing_InGame::OnUpdate(Fsm::IFsm<World_RiverCrossing>* fsm, float t, float) {
  // One call moves the whole tree by the turn's scaled seconds. The time trigger gets no call of
  // its own here, unlike in the other two phases.
  fsm->Owner()->Root_Bv().Update(t);
}

void RiverCrossing_GameOver::OnEnter(Fsm::IFsm<World_RiverCrossing>* fsm) {
  fsm->Owner()->SetWold_State(EWold_State::E_GameOver);
  fsm->Owner()->PlayOneShotSafely(RiverCrossingConstant::Sound_GameOver);
}
void RiverCrossing_GameOver::OnUpdate(Fsm::IFsm<World_RiverCrossing>* fsm, float t, float) {
  // Keeps the closing steps running while frogs, boxes and rules stay frozen as the match ended.
  if (auto* trigger = fsm->Owner()->World_TimeTrigger()) trigger->Update(t);
}

// ---- world ----

World_RiverCrossing::World_RiverCrossing() = default;

World_RiverCrossing::~World_RiverCrossing() {
  // The tree goes before the nodes it points to.
  Root_Bv().Clear();
  // This list owns the frogs; the tree merely refers to them.
  for (Frog_Player* p : m_Ls_Player) delete p;
  m_Ls_Player.clear();
}

std::unique_ptr<World_RiverCrossing> World_RiverCrossing::Create() { return std::make_unique<World_RiverCrossing>(); }

// Has to run before a race can be created by its world type or a template can use these
// components.
void World_RiverCrossing::Register() {
  GamePlayer::RegisterWorld(EWold_RiverCrossing, [] { return Create(); });
  auto& registry = Host::ComponentRegistry::Instance();
  registry.Register<Box_Info>("Box_Info");
  registry.Register<River_Info>("River_Info");
  registry.Register<ForeLand_Info>("ForeLand_Info");
  registry.Register<Water_Info>("Water_Info");
  registry.Register<BackLand_Info>("BackLand_Info");
  registry.Register<Shan_Info>("Shan_Info");
  registry.Register<Shan_Anim>("Shan_Anim");
  registry.Register<TianKongEft>("TianKongEft", [](TianKongEft& t, const Host::JsonFields& f) {
    // A new colour has to be added to this list, to the reads below and to TianKongEft::Clone,
    // which copies the fields one by one.
    f.AllowOnly({"C3_Upper1", "C3_Upper2", "C3_Down1", "C3_Down2"});
    t.C3_Upper1 = f.Colour("C3_Upper1");
    t.C3_Upper2 = f.Colour("C3_Upper2");
    t.C3_Down1 = f.Colour("C3_Down1");
    t.C3_Down2 = f.Colour("C3_Down2");
  });
}

bool World_RiverCrossing::Init() {
  const bool done = WorldInstance::Init();
  m_Fsm = std::make_unique<Fsm::Fsm<World_RiverCrossing>>(this);
  m_Prepare = m_Fsm->CreateFsmState<RiverCrossing_Prepare>();
  m_InGame = m_Fsm->CreateFsmState<RiverCrossing_InGame>();
  m_GameOver = m_Fsm->CreateFsmState<RiverCrossing_GameOver>();
  // The phases' class records are made on first use; make them now, not in play.
  ClassOf<RiverCrossing_InGame>(), ClassOf<RiverCrossing_GameOver>();
  // All five input types share one handler; the frog's HandleCommand gets the whole command and
  // tells them apart.
  for (uint32_t type : {EC_TouchDown, EC_TouchMove, EC_TouchUp, EC_KeyBoard_Down, EC_KeyBoard_Up})
    AddEvent_Input(type, [this](const Command* cmd, const Frame*) { Frog_Act(*cmd); });
  return done;
}

bool World_RiverCrossing::Load(const Corvane::StartGame_Data& data) {
  // The camera, the rules and the head-up display's two panels read two frogs.
  const auto& players = data.m_ls_gameplayerdata();
  // Comes first because the id check below reads entries 0 and 1 directly.
  if (players.size() != 2) {
    DebugHandler::LogError("Frog race: the start data lists " + std::to_string(players.size()) +
                           " players; the race needs 2");
    return false;
  }
  // GetPyById returns the first match, so with equal ids both players' input would go to one frog
  // and the other could not be steered.
  if (players[0].id() == players[1].id()) {
    DebugHandler::LogError("Frog race: both players have id " + std::to_string(players[0].id()));
    return false;
  }
  for (const auto& p : players) {
    if (p.m_camp() != 0 && p.m_camp() != 1) {
      DebugHandler::LogError("Frog race: player " + std::to_string(p.id()) + " has camp " + std::to_string(p.m_camp()) +
                             "; the panels are 0 and 1");
      return false;
    }
  }
  // The base class loads after the checks, so refused start data does not get that far.
  if (!WorldInstance::Load(data)) return false;
  // Content that cannot build the race (a box list without entries, a strip of
  // fewer than three pieces, a missing template) refuses the load with its reason.
  try {
    return AfterLoad(data);
  } catch (const std::exception& e) {
    DebugHandler::LogError(std::string("Frog race: ") + e.what());
    return false;
  }
}

bool World_RiverCrossing::AfterLoad(const Corvane::StartGame_Data& data) {
  // Must come before the tree is initialised: the box generator already draws ten boxes in its
  // Init, and an unseeded source would lay a different row.
  WorldRandom().SetSeed(data.m_seed());
  m_AI_UId = 100;
  auto* time = MakeNode<Corvane::WoldTime>(nullptr);
  SetWoldTime(time);
  auto* trigger = MakeNode<Corvane::World_TimeTrigger>(nullptr);
  SetWorld_TimeTrigger(trigger);
  m_RiverCrossing_Map = MakeNode<Corvane::RiverCrossing::RiverCrossing_Map>(nullptr);
  m_RiverCrossing_Cache = MakeNode<Corvane::RiverCrossing::RiverCrossing_Cache>(nullptr);
  auto* eft = MakeNode<Corvane::EftCache>(nullptr, 40u, 4u);
  SetEftCache(eft);
  m_RiverCrossing_BoxGen = MakeNode<RiverCrossing_BoxGen>(nullptr);
  m_FrogCam = MakeNode<Corvane::RiverCrossing::FrogCam>(nullptr);
  m_RTime = MakeNode<Corvane::RiverCrossing::RTime>(nullptr);
  MakeNode<RLife>(nullptr);
  m_Land_Map = MakeNode<Corvane::RiverCrossing::Land_Map>(nullptr);
  m_RiverCrossing_View = MakeNode<Corvane::RiverCrossing::RiverCrossing_View>(nullptr);
  m_WorldGameOverNode = MakeNode<Corvane::WorldGameOverNode>(nullptr);

  m_RiverCrossingUI = Windows().OpenInstanceUIWindow<IRiverCrossingUI_Window>(kNormalLayer);
  Windows().OpenInstanceUIWindow(IInGamePing_Window::ClassName, kTopBarLayer);

  for (Frog_Player* p : m_Ls_Player) delete p;
  m_Ls_Player.clear();
  // Frogs are made in start-data order, which is also the order the state digest goes through
  // them.
  for (const auto& pd : data.m_ls_gameplayerdata()) CreatePingPong_Player(pd);

  // Runs once the nodes and frogs exist, because an Init may reach for other nodes, as the map
  // does for the effect cache and the box generator for the map.
  Root_Bv().Init();
  LoadEftPool();
  Prepare();
  // The load's own triggers took from the pool's stock; refill it so play allocates nothing.
  World_TimeTrigger()->Init();
  return true;
}

Frog_Player* World_RiverCrossing::CreatePingPong_Player(const GamePlayerData& data) {
  auto* frog = new Frog_Player(data);
  m_Ls_Player.push_back(frog);
  // The frog is now in both the list and the tree. The destructor therefore clears the tree before
  // it deletes the frogs.
  Root_Bv().Add(frog);
  return frog;
}

void World_RiverCrossing::LoadEftPool() {
  WorldInstance::LoadEftPool();
  PresentSafely("LoadEftPool", [this] {
    for (int id = RiverCrossingConstant::Sound_First; id <= RiverCrossingConstant::Sound_Last; ++id)
      Host().LoadEftPool(RiverCrossingConstant::Asset_TianShi, id);
    Host().LoadEftPool(RiverCrossingConstant::Asset_Splash, RiverCrossingConstant::Sound_First);
  });
}

void World_RiverCrossing::Prepare() {
  // The opening steps are scheduled first, so they are in place when the prepare phase gets its
  // first update.
  if (m_RiverCrossing_View != nullptr) m_RiverCrossing_View->ReadyStart();
  m_Fsm->Start<RiverCrossing_Prepare>();
}

void World_RiverCrossing::Update(float scaled, float unscaled) {
  if (m_Fsm) m_Fsm->Update(scaled, unscaled);
}

bool World_RiverCrossing::InPhase_GameOver() const { return m_Fsm && m_Fsm->IsInState<RiverCrossing_GameOver>(); }

void World_RiverCrossing::Frog_Act(const Command& cmd) {
  // Input outside the race is dropped, not kept for later, so a touch held since before the start
  // has no effect until a further command arrives.
  if (Wold_State() != EWold_State::E_InGaming) return;
  // A command from a sender without a frog is ignored.
  if (Frog_Player* p = GetPyById(cmd.command_sender())) p->HandleCommand(cmd);
}

Frog_Player* World_RiverCrossing::GetPyById(uint32_t id) const {
  for (Frog_Player* p : m_Ls_Player)
    if (p->Id() == id) return p;
  return nullptr;
}

Frog_Player* World_RiverCrossing::GetSGPlayer(int index) const {
  const auto& players = StartGame_Data().m_ls_gameplayerdata();
  if (index < 0 || index >= players.size()) return nullptr;
  // Goes from position to id to frog, so the result does not depend on the order of m_Ls_Player.
  // An index out of range gives null, which the rules treat as id 0 and no lives.
  return GetPyById(players[index].id());
}

void World_RiverCrossing::GameStart_Finish_Act(const GameCommand& /*cmd*/) {
  // Accepted in the prepare phase alone: a repeated start command cannot prepare the frogs a
  // second time in mid-race.
  if (m_Fsm && m_Fsm->IsInState<RiverCrossing_Prepare>()) m_Fsm->ChangeState<RiverCrossing_InGame>();
}

void World_RiverCrossing::GameOver_Act(const GameCommand& /*cmd*/) {
  // A second game-over command does nothing, so the sound and the closing steps are started once.
  if (!m_Fsm || InPhase_GameOver()) return;
  m_Fsm->ChangeState<RiverCrossing_GameOver>();
  if (m_RiverCrossing_View != nullptr) m_RiverCrossing_View->ReadyFinish();
}

void World_RiverCrossing::RaiseGameOver() {
  GameCommand* cmd = GameCommand::Create();
  cmd->Command_Type = EGameCommand_Type::EC_GameOver;
  HandleGameCommand(*cmd);
  // The command is recycled as soon as HandleGameCommand returns, so a handler must not keep a
  // pointer to it.
  cmd->Recycle();
}

IRiverCrossingUI_Window* World_RiverCrossing::RiverCrossingUI() {
  // Looked up again while null, for instance after Shut has cleared the pointer.
  if (m_RiverCrossingUI == nullptr) m_RiverCrossingUI = Windows().GetUI<IRiverCrossingUI_Window>();
  return m_RiverCrossingUI;
}

bool World_RiverCrossing::Shut() {
  Windows().DestroyUI<IRiverCrossingUI_Window>();
  Windows().CloseUIWindow(IInGamePing_Window::ClassName);
  // The window was destroyed above; a pointer left here would be handed out by RiverCrossingUI()
  // as if it were still open.
  m_RiverCrossingUI = nullptr;
  const bool done = WorldInstance::Shut();
  if (m_Fsm) m_Fsm->Shutdown();
  return done;
}

// Equal states must give equal numbers, so values go in as raw bits in a fixed order; moving or
// adding one changes the result for all states. Calling it leaves the simulation untouched.
uint64_t World_RiverCrossing::StateHash() {
  StateDigest d;
  d.Add(static_cast<int>(Wold_State()));
  if (WoldTime() != nullptr) d.Add(WoldTime()->TotalFrameCount());
  if (m_RTime != nullptr) {
    uint32_t bits = 0;
    const float left = m_RTime->CurTime();
    // Copies the float's bits instead of rounding it, so clocks that differ in the last bit alone
    // still show up.
    std::memcpy(&bits, &left, sizeof bits);
    d.Add(bits);
  }
  for (const Frog_Player* p : m_Ls_Player) {
    d.Add(p->Id());
    d.Add(static_cast<int>(p->PlayerState()));
    d.Add(p->Life());
    const auto& pos = p->Frog_Actor().V3_Position();
    d.Add(pos.x.Raw());
    d.Add(pos.y.Raw());
    const auto& v = p->Frog_Control().TSSpeed();
    d.Add(v.x.Raw());
    d.Add(v.y.Raw());
    d.Add(p->Frog_Control().TFoco().Raw());
    d.Add(p->Frog_Control().TFallWater().Raw());
  }
  // The current box is null before the generator's Init and after its Shut. First_Box and Last_Box
  // need a filled ring, so this test guards them too.
  if (m_RiverCrossing_BoxGen != nullptr && m_RiverCrossing_BoxGen->Current_Box() != nullptr) {
    d.Add(m_RiverCrossing_BoxGen->Current_Box()->Id());
    d.Add(m_RiverCrossing_BoxGen->First_Box().Id());
    const Box_Info& last = m_RiverCrossing_BoxGen->Last_Box();
    d.Add(last.Id());
    // The next box is placed from the last one's position and width, so these two values stand for
    // where the row will go on.
    d.Add(last.TSV3().x.Raw());
    d.Add(last.FWidth().Raw());
  }
  if (m_FrogCam != nullptr) d.Add(m_FrogCam->V3_CamTarget().x.Raw());
  // Samples a copy: drawing from the world's own source would use up a number and change the next
  // box or hold time. The sample still reveals a client that has drawn more or fewer numbers.
  SubtractiveRandom copy = WorldRandom().Random();
  d.Add(copy.InternalSample());
  return d.Value();
}

}  // namespace Corvane::RiverCrossing
