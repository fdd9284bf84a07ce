/*
 * Implements a small deterministic game whose whole state can be hashed each turn. Input commands
 * and table-driven game commands reach players through listeners set up in Load, while movers,
 * pulses and a half-second timer keep drawing numbers and firing triggers. All of them share the
 * world's one random stream, so the order of draws is part of the state: one extra or misplaced
 * draw changes the later hashes.
 */
#include "tests/lockstep/support/TestWorld.h"

#include <cstring>

#include "lockstep/ECommand.h"
#include "lockstep/TriggerTables.h"
#include "platform/fixmath/Fix64.h"

namespace Corvane::Testing {
namespace {
constexpr int64_t kOne = int64_t{1} << 32;
// Movers turn back beyond 50.0 on either axis, in raw units.
constexpr int64_t kBound = 50 * kOne;
constexpr int kShotArray = 2;

// The fixed-point rule: in range it is the plain scaled cast; NaN and values out of
// range (a command's floats come from outside) give 0 and the saturated bounds.
int64_t FloatToRaw(float f) { return FixMath::Fix64::FromFloat(f).Raw(); }
}  // namespace

TestTables::TestTables() {
  commands.ParseTable(nlohmann::json::parse(R"([
    {"id": 1, "Command_Type": 1,   "CommandSender": 0},
    {"id": 2, "Command_Type": 3,   "CommandSender": 0},
    {"id": 3, "Command_Type": 100, "CommandSender": 0, "ILs_Data": "6000", "FLs_Data": "1.2"},
    {"id": 4, "Command_Type": 4,   "CommandSender": 0},
    {"id": 5, "Command_Type": 301, "CommandSender": 0, "ILs_Data": "3,4"},
    {"id": 6, "Command_Type": 302, "CommandSender": 0},
    {"id": 7, "Command_Type": 2,   "CommandSender": 0}])"));
  // The second number of each pair is a command id from the table above: array 2 names commands 5,
  // 3 and 6. Command 5 is the row with two ints, which the shot handler needs.
  arrays.ParseTable(nlohmann::json::parse(R"([
    {"id": 0, "Ls_GameCommand": "0,1|3,3|15,2"},
    {"id": 1, "Ls_GameCommand": "0,7|10,4"},
    {"id": 2, "Ls_GameCommand": "1,5|4,3|6,6"}])"));
  arrays.CheckGameCommands(commands);
}

TestTables& TestTables::Shared() {
  // Built on first use and kept until the program ends, so the table addresses that Load hands to
  // triggers stay valid for later worlds.
  static TestTables tables;
  return tables;
}

Mover::Mover(WorldBase& world, int index) : m_World(world) {
  // Index 3 starts at x = 3.0 and y = -1.5, so movers do not begin in the same place.
  x = index * kOne;
  y = -index * kOne / 2;
  vx = kOne / 8;
  vy = -kOne / 16;
}

// The elapsed time is ignored: movement depends on the number of turns alone and uses integers, so
// uneven frame times cannot cause rounding differences.
void Mover::Update(float /*seconds*/) {
  ++turns;
  x += vx;
  y += vy;
  if (x > kBound || x < -kBound) vx = -vx;
  if (y > kBound || y < -kBound) vy = -vy;
  if (turns % 13 == 0) {
    // The division binds before the shift, so the bounds are -16384 and 16384. Multiplying by
    // 65536 returns to raw units: a draw of 8192 becomes 0.125, and the speed stays within a
    // quarter unit per turn.
    vx = m_World.WorldRandom().Next(-kOne / 4 >> 16, kOne / 4 >> 16) * int64_t{1 << 16};
    vy = m_World.WorldRandom().Next(-kOne / 4 >> 16, kOne / 4 >> 16) * int64_t{1 << 16} *
         m_World.WorldRandom().Next_PNub_NNub();
  }
}

void TestPlayer::HandleCommand(const Command& cmd) {
  switch (cmd.command_type()) {
    case EC_KeyBoard_Down:
      ++held;
      if (cmd.f_x() == 97) score += m_World.WorldRandom().Next(1, 10);
      if (cmd.f_x() == 98) {
        // The callback captures the world, not this player. The command travels through the
        // world's listeners, which pick the player by the command's sender.
        m_World.World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(
            kShotArray, static_cast<int>(Id()),
            [w = &m_World](const TriggerFire& f) { w->HandleGameCommand(*static_cast<GameCommand*>(f.Obj1)); });
      }
      break;
    case EC_KeyBoard_Up:
      --held;
      break;
    case EC_TouchDown:
    case EC_TouchMove:
      ++touches;
      targetX = FloatToRaw(cmd.f_x());
      targetY = FloatToRaw(cmd.f_y());
      break;
    // Lifting the finger counts as a touch but leaves the last target in place.
    case EC_TouchUp:
      ++touches;
      break;
    default:
      break;
  }
}

void TestPlayer::HandleGameCommand(const GameCommand& cmd) {
  if (cmd.Command_Type == EGameCommand_Type::EC_Shoot_Act) {
    ++shots;
    // With the table's "3,4" this draws from 3 up to but not including 104. Both ints must be
    // present, since they are read without a size check.
    score += m_World.WorldRandom().Next(cmd.ILs_Data[0], cmd.ILs_Data[1] + 100);
  }
}

bool TestWorld::Load(const Corvane::StartGame_Data& data) {
  WorldBase::Load(data);
  // Seeding comes before the movers and pulses exist, so every draw they make belongs to the
  // match's own sequence.
  WorldRandom().SetSeed(data.m_seed());
  auto* time = MakeNode<Corvane::WoldTime>(nullptr);
  SetWoldTime(time);
  auto* trigger = MakeNode<Corvane::World_TimeTrigger>(nullptr);
  SetWorld_TimeTrigger(trigger);
  trigger->TimeTriggerRoot().SetTables(&TestTables::Shared().commands, &TestTables::Shared().arrays);
  players.clear();
  movers.clear();
  for (const auto& pd : data.m_ls_gameplayerdata()) {
    auto* p = MakeNode<TestPlayer>(nullptr, *this);
    p->SetGamePlayerData(pd);
    p->SetId(pd.id());
    players.push_back(p);
  }
  for (int i = 0; i < m_Options.movers; ++i) movers.push_back(MakeNode<Mover>(nullptr, *this, i));
  MakeNode<Corvane::WorldGameOverNode>(nullptr);
  // Runs once all the nodes have been made, so the tree is initialised as a whole.
  Root_Bv().Init();
  WorldGameOverNode().Init();

  for (uint32_t type : {EC_KeyBoard_Down, EC_KeyBoard_Up, EC_TouchDown, EC_TouchMove, EC_TouchUp}) {
    AddEvent_Input(type, [this](const Command* cmd, const Frame*) {
      // A command whose sender matches no player is dropped here.
      if (TestPlayer* p = FindPlayer(cmd->command_sender())) p->HandleCommand(*cmd);
    });
  }
  for (auto type : {EGameCommand_Type::EC_Shoot_Act, EGameCommand_Type::EC_Shoot_Finish}) {
    AddEvent_Game(static_cast<uint32_t>(type), [this](const GameCommand* cmd, void*) {
      // XOR followed by a multiplication makes the log depend on order as well as content. It is
      // updated before the player lookup, so commands without a matching player count too.
      gameCommandLog = (gameCommandLog ^ static_cast<uint64_t>(cmd->Id)) * 1099511628211ull;
      if (TestPlayer* p = FindPlayer(cmd->CommandSender)) p->HandleGameCommand(*cmd);
    });
  }
  // The opening sequence.
  World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(
      0, 0, [this](const TriggerFire& f) { HandleGameCommand(*static_cast<GameCommand*>(f.Obj1)); });
  // With a base of 3 and a spread of 4 the waits run 3, 4, 5, 6, 3 and so on, so some pulses fall
  // due together. The spread must not be zero when there are pulses.
  for (int i = 0; i < m_Options.pulses; ++i) StartPulse(i, m_Options.pulseBase + i % m_Options.pulseSpread);
  StartTimeTick();
  // The load's own triggers took the pool's stock; refill it so play allocates nothing.
  World_TimeTrigger()->Init();
  return true;
}

void TestWorld::StartPulse(int index, int wait) {
  // Each pulse fires after a few turns, draws, and starts its successor.
  World_TimeTrigger()->TimeTriggerRoot().StartFmTg(wait, [this, index, wait](const TriggerFire&) {
    pulseSum += WorldRandom().Next(0, 1000) * (index + 1);
    // A positive pulseRepeat replaces the wait from the second firing on; otherwise the first wait
    // is kept. The index factor in the sum shows which pulse got which draw: 500 drawn by pulse 2
    // adds 1500.
    StartPulse(index, m_Options.pulseRepeat > 0 ? m_Options.pulseRepeat : wait);
  });
}

void TestWorld::StartTimeTick() {
  World_TimeTrigger()->TimeTriggerRoot().StartTmTg(0.5f, [this](const TriggerFire& f) {
    ++timeTicks;
    Fnv fnv(gameCommandLog);
    // Mixing in the trigger's seconds makes a difference in elapsed time visible in the hash, even
    // when the number of ticks agrees.
    fnv.Add(f.Seconds);
    gameCommandLog = fnv.Value();
    StartTimeTick();
  });
}

void TestWorld::GameStart_Finish_Act(const GameCommand& /*cmd*/) {
  SetWold_State(EWold_State::E_InGaming);
  // The fixed value marks where in the command order the game started.
  gameCommandLog = (gameCommandLog ^ 0x5eedull) * 1099511628211ull;
}

void TestWorld::GameOver_Finish_Act(const GameCommand& cmd) {
  ++gameOverEvents;
  WorldBase::GameOver_Finish_Act(cmd);
}

TestPlayer* TestWorld::FindPlayer(int id) {
  for (auto* p : players)
    if (static_cast<int>(p->Id()) == id) return p;
  return nullptr;
}

void TestWorld::Update(float scaled, float unscaled) {
  // The hash is taken before the turn runs, so the first entry is the state right after Load. N
  // updates give N entries, and TurnHashes adds the final state as one more.
  if (m_Options.recordHashes) m_Hashes.push_back(StateHash());
  WorldBase::Update(scaled, unscaled);
  // Close the match after 8 s of play: the closing sequence ends with game over.
  if (WoldTime()->TotalFrameCount() == 240) {
    SetWold_State(EWold_State::E_GameOver);
    World_TimeTrigger()->TimeTriggerRoot().StartFrameArrayTrigger(
        1, 0, [this](const TriggerFire& f) { HandleGameCommand(*static_cast<GameCommand*>(f.Obj1)); });
  }
}

uint64_t TestWorld::StateHash() {
  Fnv fnv;
  fnv.Add(static_cast<int>(Wold_State()));
  fnv.Add(WoldTime()->TotalFrameCount());
  uint32_t timeBits = 0;
  const float total = WoldTime()->TotalTime();
  // The float's exact bits are hashed, so even a difference in the last place counts.
  std::memcpy(&timeBits, &total, sizeof timeBits);
  fnv.Add(timeBits);
  for (const auto* m : movers) {
    fnv.Add(m->x);
    fnv.Add(m->y);
    fnv.Add(m->vx);
    fnv.Add(m->vy);
  }
  for (const auto* p : players) {
    fnv.Add(p->score);
    fnv.Add(p->targetX);
    fnv.Add(p->targetY);
    fnv.Add(p->shots);
    fnv.Add(p->held);
    fnv.Add(p->touches);
  }
  fnv.Add(pulseSum);
  fnv.Add(timeTicks);
  fnv.Add(gameCommandLog);
  // Counts go in at a fixed width: std::size_t is 4 bytes on 32-bit ARM.
  fnv.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().ActiveCount()));
  fnv.Add(static_cast<uint64_t>(World_TimeTrigger()->TimeTriggerRoot().PendingCount()));
  // The generator's state, read through a copy so the world's sequence is untouched.
  SubtractiveRandom copy = WorldRandom().Random();
  // Hashing the next sample exposes a run that made an extra draw without changing anything else
  // yet.
  fnv.Add(copy.InternalSample());
  return fnv.Value();
}

std::vector<uint64_t> TestWorld::TurnHashes() {
  // Works on a copy, so repeated calls do not lengthen the record. With hash recording off, the
  // result holds just the final state.
  std::vector<uint64_t> hashes = m_Hashes;
  hashes.push_back(StateHash());
  return hashes;
}

}  // namespace Corvane::Testing
